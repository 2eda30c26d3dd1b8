/*
 * Turns one command line into one action of the level tools. The constructor registers a
 * subcommand for each action, tying its options to the object's fields and its callback to a
 * function from the included headers. Parsing fills the fields and then runs the chosen callback,
 * so the work happens inside the parse call in main. Main listens to the log from before that
 * call, and makes an exit status of what was logged or thrown.
 */
#include "app/levels/commands.h"
#include "app/levels/draw_commands.h"
#include "app/levels/sheet_commands.h"
#include "tools/levels/spawn/level_editor_config.h"

#include <CLI/CLI.hpp>

namespace Vexlo
{
namespace
{

using namespace LevelCommands;
namespace Tab = LevelEditorConstants;

// The command line, and the values that it fills in.
class CommandLine : public CLI::App
{
public:
    CommandLine() : CLI::App("The level makers' tools. docs/levels.md tells how to add an item and a level.")
    {
        // Exactly one subcommand must be named. That lets several of them share a field: m_Text is
        // a folder for bake, a theme for find-theme and an address for sheet.
        require_subcommand(1);
        AddLevelCommands();
        AddThemeCommands();
        AddItemCommands();
        AddAreaCommand();
        AddSheetCommands();
    }

    // The theme finder reports through the error log.
    bool isErrorLogExpected() const { return got_subcommand("find-theme"); }

private:
    // Returns the subcommand so that the caller can chain its options. CLI11 runs the callback
    // after the whole line is parsed and checked, so `run` may read fields whose options are added
    // after it.
    CLI::App& Add(const char* name, std::string_view tab, const char* description, std::function<void()> run)
    {
        return *add_subcommand(name, description)->group(std::string(tab))->callback(std::move(run));
    }

    // The file is added ahead of the caller's own positionals, so it comes first: `draw out.png 3
    // 7` writes out.png and passes 3 and 7 as levels.
    CLI::App& AddPicture(const char* name, std::string_view tab, const char* description, std::function<void()> run)
    {
        CLI::App& command = Add(name, tab, description, std::move(run));
        command.add_option("png", m_Picture.file, "The file to write")->required();
        // The field is an array of two, so the option takes two numbers and checks each: `--size
        // 400 480` passes, `--size 400 8` is refused.
        command.add_option("--size", m_Picture.size, "Width and height of one picture")->check(CLI::Range(16, 8192));
        command.add_option("--columns", m_Picture.columns, "Pictures or items in a row")->check(CLI::PositiveNumber);
        command.add_flag("--reskin", m_Picture.isReskin, "Show the reskinned items");
        return command;
    }

    void AddLevelCommands()
    {
        Add("bake", Tab::LEVEL_AND_THEME, "Write the level assets", [this] { Bake(m_Text); })
            .add_option("folder", m_Text)
            ->required();
        Add("check", Tab::LEVEL_AND_THEME, "Check sources and tell what they hold", [this] {
            Check(m_Levels);
        }).add_option("levels", m_Levels, "All, if none is given");
        AddPicture("draw", Tab::LEVEL_AND_THEME, "Photograph levels", [this] {
            DrawLevels(m_Picture, m_Levels);
        }).add_option("levels", m_Levels, "All, if none is given");
        Add("convert", Tab::LEVEL_AND_THEME, "Print an older level asset as it is played", [this] { Convert(m_Text); })
            .add_option("asset", m_Text, "Such as baked_levels/001_model.json")
            ->required();
        // front() needs a first element. required() and expected(1) see to it, as the parse fails
        // before the callback when no level is given.
        Add("map", Tab::MAP, "Paint a baked level's ground back as text", [this] { PrintMap(m_Levels.front()); })
            .add_option("level", m_Levels)
            ->required()
            ->expected(1);
    }

    void AddThemeCommands()
    {
        Add("themes", Tab::LEVEL_AND_THEME, "Tell what each theme is drawn with", ListThemes);
        Add("find-theme", Tab::LEVEL_AND_THEME, "List the levels of a theme", [this] { FindTheme(m_Text); })
            .add_option("theme", m_Text)
            ->required();
    }

    void AddItemCommands()
    {
        CLI::App& presets = AddPicture("presets", Tab::SPAWN_ITEMS, "Photograph presets",
                                       [this] { DrawPresets(m_Picture, m_Presets, m_Swap); });
        presets.add_option("ids", m_Presets, "All, if none is given");
        // Two values or none, which is what DrawPresets expects of `swap`.
        presets.add_option("--replace", m_Swap, "An item id, and the one to show in its place")->expected(2);

        // Without --sheet the address stays empty, and without --unapproved the last argument is
        // true.
        CLI::App& items = AddPicture("items", Tab::SPAWN_ITEMS, "Photograph the items in a grid",
                                     [this] { DrawItems(m_Picture, m_Text, !m_IsUnapproved); });
        items.add_option("--sheet", m_Text, "Only those that the review sheet at this address approves");
        items.add_flag("--unapproved", m_IsUnapproved, "Those that the sheet does not approve, instead");

        // The default range ends at the largest int, so nothing is cut off. `--range 20 40` asks
        // for 20 to 39.
        AddPicture("used-items", Tab::SPAWN_ITEMS, "Photograph the testers' grid of the items in use", [this] {
            DrawUsedItems(m_Picture, m_Range[0], m_Range[1]);
        }).add_option("--range", m_Range, "The first to show, counted from 0, and the first not to");
    }

    void AddAreaCommand()
    {
        const std::map<std::string, SpawnAreaShapes> shapes{{"rectangle", SpawnAreaShapes::Rectangle},
                                                            {"circle", SpawnAreaShapes::Circle},
                                                            {"triangle", SpawnAreaShapes::Triangle},
                                                            {"hexagon", SpawnAreaShapes::Hexagon}};
        CLI::App& area =
            AddPicture("area", Tab::SPAWN_ITEMS, "Preview a spawn area", [this] { DrawArea(m_Picture, m_Area); });
        // The transformer swaps the word for its enum value and refuses a word that the map lacks.
        // It keeps its own copy, so the map can be a local.
        area.add_option("shape", m_Area.shape)->required()->transform(CLI::CheckedTransformer(shapes));
        area.add_option("count", m_Area.size, "Its side or radius, in items")->required()->check(CLI::Range(0, 50));
        area.add_option("item", m_Area.itemId)->required();
        area.add_flag("--border", m_Area.isBorder, "Only the outline");
        area.add_option("--spacing", m_Area.spacing, "World units between neighbours");
        area.add_option("--stack", m_Area.stack, "Items in each stack");
    }

    void AddSheetCommands()
    {
        constexpr std::string_view kTab = "Spreadsheets";
        Add("sheet", kTab, "Print a sheet's rows", [this] { SheetCommands::PrintSheet(m_Text); })
            .add_option("url", m_Text)
            ->required();
        Add("import-notifications", kTab, "Replace the notification texts with their sheet's", [this] {
            SheetCommands::ImportNotifications(m_Text);
        }).add_option("--csv", m_Text, "Read this file instead of the sheet");
        Add("import-events", kTab, "Replace the table of analytics events with its sheets'",
            SheetCommands::ImportEvents);
    }

    // The options refer to these fields and the callbacks hold `this`, so the object must stay
    // alive and in place until the parse ends.
    Picture m_Picture;
    Area m_Area;
    Numbers m_Levels;
    Ids m_Presets;
    Ids m_Swap;
    std::array<int, 2> m_Range{0, std::numeric_limits<int>::max()};
    std::string m_Text;
    bool m_IsUnapproved = false;
};

} // namespace
} // namespace Vexlo

int main(int argc, char** argv)
{
    namespace Log = Platform::Log;
    // The editors report by the log and go on, but a script must be told.
    bool hasLoggedError = false;
    // Subscribed before the parse, because the actions run within it. The flag is never lowered,
    // so one error settles the status whatever is logged later.
    const Log::Subscription watch(
        [&](Log::Level level, std::string_view) { hasLoggedError |= level >= Log::Level::Error; });
    try
    {
        Vexlo::CommandLine commandLine;
        // On a parse error or after --help the macro returns from main with CLI11's own status.
        // Other exceptions, such as the runtime_error of a failed import, go on to the catch
        // below.
        CLI11_PARSE(commandLine, argc, argv);
        return hasLoggedError && !commandLine.isErrorLogExpected() ? 1 : 0;
    }
    catch (const std::exception& error)
    {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
