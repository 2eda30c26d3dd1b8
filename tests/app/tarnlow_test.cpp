#include "app/process.h"
#include "core/player/player_secret.h"
#include "engine/records/json.h"
#include "support/fixtures/game_test.h"

#include <fstream>

namespace Vexlo
{
namespace
{

namespace fs = std::filesystem;

const Vec2Int kWindowSize{360, 640};

// The program itself, from an install of its own that a test may change, on an X server of its own.
class TarnlowProgram : public GameTest
{
protected:
    TarnlowProgram()
    {
        options.size = kWindowSize;
        options.presetsConsent = false;
        const fs::path built = BuildFolder() / "share/tarnlow";
        fs::create_directories(Share());
        fs::create_directory_symlink(built / "assets", Share() / "assets");
        fs::copy(built / "baked", Share() / "baked", fs::copy_options::recursive);
        fs::create_directories(Program().parent_path());
        fs::copy_file(BuildFolder() / "bin/tarnlow", Program());
    }

    // The server picks a free display, and prints its number when it is ready. The window fills the screen.
    void StartDisplay()
    {
        m_Server.emplace(std::vector<std::string>{"Xvfb", "-displayfd", "1", "-noreset", "-nolisten", "tcp", "-screen",
                                                  "0", Size() + "x24"});
        Eventually([this] { return m_Server->HasEnded() || m_Server->output().ends_with('\n'); });
        ASSERT_FALSE(m_Server->HasEnded()) << m_Server->errors();
        display = fmt::format(":{}", std::stoi(m_Server->output()));
    }

    Process Launch() const { return Launch(Program()); }

    Process Launch(const fs::path& program) const
    {
        return Process(
            {program, "--data-dir", options.dataFolder, "--size", Size()},
            {{"DISPLAY", display}, {"WAYLAND_DISPLAY", ""}, {"SDL_VIDEODRIVER", ""}, {"SDL_AUDIODRIVER", "dummy"}});
    }

    // A run with no window shows where the consent panel's button is.
    Vec2Int AcceptPoint()
    {
        Start();
        Until("btnAccept");
        Wait(1.f);
        const Vec2Int accept = *Sight::PressPoint(*Sight::FindControl("btnAccept"));
        Kill();
        return accept;
    }

    // Moves to a pixel, counted as the game does, and then does `action`, if any, with the left button.
    void Finger(const Vec2Int& pixel, const std::string& action = {}) const
    {
        std::vector<std::string> command{"xdotool", "mousemove", std::to_string(pixel.x),
                                         std::to_string(kWindowSize.y - pixel.y)};
        if (!action.empty())
            command.insert(command.end(), {action, "1"});
        Process xdotool(command, {{"DISPLAY", display}});
        if (xdotool.Wait() != 0)
            throw std::runtime_error(xdotool.errors());
    }

    // A baked file takes the place of the asset of the same name.
    fs::path Baked(const std::string& name) const
    {
        const fs::path file = Share() / "baked" / name;
        fs::create_directories(file.parent_path());
        return file;
    }

    bool HasReported(const std::string& event) const
    {
        return ReadWhole(options.dataFolder / "analytics.jsonl").find('"' + event + '"') != std::string::npos;
    }

    void ExpectRefusal(const std::string& reason) const
    {
        Process game = Launch();
        EXPECT_EQ(game.Wait(), 1);
        EXPECT_THAT(game.errors(), testing::MatchesRegex("tarnlow: [^\n]*" + reason + "[^\n]*\n"));
    }

    std::string display;

private:
    static std::string Size() { return fmt::format("{}x{}", kWindowSize.x, kWindowSize.y); }
    fs::path Program() const { return m_Install.path() / "bin/tarnlow"; }
    fs::path Share() const { return m_Install.path() / "share/tarnlow"; }

    TemporaryFolder m_Install;
    std::optional<Process> m_Server;
};

TEST_F(TarnlowProgram, ANewPlayerConsentsSteersAndQuits)
{
    const Vec2Int accept = AcceptPoint();

    // The clock starts with the hole's first move, so the level's end shows that the drag was heard.
    const fs::path levelFile = Baked("baked_levels/001_level.json");
    Json level = Json::Parse(ReadWhole(levelFile));
    level.Set("time", 1);
    std::ofstream(levelFile) << level.Dump();

    ASSERT_NO_FATAL_FAILURE(StartDisplay());
    Process game = Launch();
    ASSERT_TRUE(Eventually([&] {
        Finger(accept, "click");
        return HasReported("play_level_1") || game.HasEnded();
    }));
    EXPECT_FALSE(HasReported("game_over"));
    Finger(kWindowSize / 2, "mousedown");
    Finger(kWindowSize / 2 + Vec2Int(0, 60));
    ASSERT_TRUE(Eventually([&] { return HasReported("game_over") || game.HasEnded(); }));
    EXPECT_EQ(game.Terminate(), 0);
    EXPECT_EQ(game.errors(), "");

    // Consent was saved, and so was the life that leaving a lost level costs.
    Start();
    Until("ScreenInGame");
    EXPECT_EQ(playerData().livesToPlay, 4);
}

// Installed by CMake under a folder whose name needs quoting, away from the build, as a player would.
TEST_F(TarnlowProgram, RunsWhereItIsInstalledWithItsDesktopEntryAndIcon)
{
    const Vec2Int accept = AcceptPoint();
    const TemporaryFolder folder;
    const fs::path prefix = folder.path() / "my games";
    // A manifest of its own, so that the test leaves that of the player's own install alone.
    Process install({TARNLOW_CMAKE, "--install", BuildFolder(), "--prefix", prefix, "--component", "Unspecified"});
    ASSERT_EQ(install.Wait(), 0) << install.errors();

    const fs::path program = prefix / "bin/tarnlow";
    const std::string entry = ReadWhole(prefix / "share/applications/tarnlow.desktop");
    EXPECT_THAT(entry, testing::HasSubstr(fmt::format("\nExec=\"{}\"\n", program.string())));
    EXPECT_THAT(entry, testing::HasSubstr("\nIcon=tarnlow\n"));
    EXPECT_THAT(ReadWhole(prefix / "share/icons/hicolor/scalable/apps/tarnlow.svg"), testing::StartsWith("<svg"));

    ASSERT_NO_FATAL_FAILURE(StartDisplay());
    Process game = Launch(program);
    ASSERT_TRUE(Eventually([&] {
        Finger(accept, "click");
        return HasReported("play_level_1") || game.HasEnded();
    }));
    EXPECT_EQ(game.Terminate(), 0);
    EXPECT_EQ(game.errors(), "");
}

TEST_F(TarnlowProgram, RefusesToStartWithNoDisplay)
{
    ExpectRefusal("No display");
    display = ":65000";
    ExpectRefusal("No display");
}

TEST_F(TarnlowProgram, NamesABrokenAsset)
{
    ASSERT_NO_FATAL_FAILURE(StartDisplay());
    for (const char* asset : {"config/gameplay.json", "art/title/logo.svg", "art/mascot/body.svg", "sounds/coin.json"})
    {
        std::ofstream(Baked(asset)) << "{";
        ExpectRefusal(asset);
        fs::remove(Baked(asset));
    }
}

TEST_F(TarnlowProgram, LeavesADataFolderInUseAlone)
{
    ASSERT_NO_FATAL_FAILURE(StartDisplay());
    Start();
    ExpectRefusal(options.dataFolder);
}

} // namespace
} // namespace Vexlo
