/*
 * Carries out the level tool's text commands: baking, checking, converting and printing levels,
 * and looking up themes. Baking and checking work from source files alone, while the commands that
 * read `config()` call `LoadGameConfig` first. Errors leave as exceptions, with the refusals of
 * many levels joined into one.
 */
#include "app/levels/commands.h"

#include "core/config/game.h"
#include "core/config/game_config.h"
#include "core/registry/accessors.h"
#include "core/registry/pool.h"
#include "engine/loop/loop.h"
#include "engine/records/asset.h"
#include "gameplay/ground/theme_config.h"
#include "gameplay/level/level_config.h"
#include "tools/levels/bake/island.h"
#include "tools/levels/bake/level_baker.h"

#include <fmt/ranges.h>

namespace Vexlo::LevelCommands
{

namespace
{
// An empty list passes. Otherwise the messages go into one exception, a line for each, so that a
// user sees them together.
void FailOn(const std::vector<std::string>& refusals)
{
    if (!refusals.empty())
        throw std::runtime_error(fmt::format("{}", fmt::join(refusals, "\n")));
}

} // namespace

void LoadGameConfig()
{
    Pool::Set(std::make_shared<GameConfig>(GameConfig::Load()));
    Pool::Set(std::make_shared<Game>());
}

// Keeps the order and the repeats of the request: 3, 1, 3 gives three names. Level 1 is the first
// source, and a number outside the list throws before any name is returned.
std::vector<std::string> SourcesOf(const Numbers& levels)
{
    const std::vector<std::string> all = LevelBaker::ListSources();
    std::vector<std::string> chosen;
    for (const int level : levels)
    {
        if (level < 1 || level > std::ssize(all))
            throw std::runtime_error(fmt::format("There is no level {}", level));
        chosen.push_back(all[level - 1]);
    }
    return levels.empty() ? all : chosen;
}

void Bake(const std::string& folder)
{
    FailOn(LevelBaker().BakeAll(folder));
}

// A level that is refused does not stop the others: its message is set aside, and the summaries of
// the good ones are still printed. Only an `AssetError` is treated so; another exception ends the
// check at once.
void Check(const Numbers& levels)
{
    const LevelBaker baker;
    std::vector<std::string> refusals;
    for (const std::string& name : SourcesOf(levels))
    {
        try
        {
            fmt::print("{}", baker.BakeFile(name).Summary(name));
        }
        catch (const AssetError& error)
        {
            refusals.push_back(error.what());
        }
    }
    FailOn(refusals);
}

void PrintMap(int level)
{
    LoadGameConfig();
    const std::string ground = config().levelConfig->GetLevelData(level)->mapData.value().text();
    MapEditor editor = MapEditor::Load();
    // The map is the ground part of the level's JSON, loaded into the editor so that its tilemap
    // can be drawn as rows of text.
    editor.LoadMap(FromJson<OriginalLevel::GroundRoot>(Json::Parse(ground)).GroundJson.value());
    fmt::print("{}\n", fmt::join(DrawMap(editor.tilemap), "\n"));
}

void Convert(const std::string& modelAsset)
{
    fmt::print("{}\n", ToAssetText(LevelBaker::Convert(LoadAsset<LevelConfigModel>(modelAsset), 0)));
}

void FindTheme(const std::string& themeId)
{
    LoadGameConfig();
    // The search takes its id from this field, so it must be set before the call.
    config().themeConfig->themeNeedToFind = themeId;
    config().themeConfig->FindLevelTheme();
}

void ListThemes()
{
    ThemeConfig themes = ThemeConfig::Load();
    // Has to come before the loop, which reads the list of models that this call prepares.
    themes.GetGroundThemeModel();
    for (const GroundThemeModel& theme : themes.groundThemeModels)
        fmt::print("{}: {} materials, {} textures\n", theme.themeId, theme.materials.size(), theme.textures.size());
    Loop::Reset();
}

} // namespace Vexlo::LevelCommands
