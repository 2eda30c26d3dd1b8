/*
 * Runs the tarnlow-drive program on short scripts and checks what it prints, how it exits and what
 * it saves. Drive writes the script and starts the program; StatesOf expects a clean exit and
 * parses each line of output as one JSON state. The data folder belongs to the fixture, so a
 * second run within a test finds what the first one saved.
 */
#include "app/process.h"
#include "engine/records/json.h"

#include <fmt/format.h>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Vexlo
{
namespace
{

using Engine::Json;
using testing::Contains;
using testing::HasSubstr;

class Driver : public testing::Test
{
protected:
    // Every run of one test plays the same install.
    Process Drive(const std::string& script) const
    {
        const std::filesystem::path file = folder.path() / "script";
        // The temporary stream closes at the end of this statement, so the script is complete
        // before the program starts.
        std::ofstream(file) << script;
        return Process(
            {BuildFolder() / "bin/tarnlow-drive", "--data-dir", folder.path() / "data", "--size", "270x480", file});
    }

    // What a script that must succeed has printed.
    std::vector<Json> StatesOf(const std::string& script) const
    {
        Process driver = Drive(script);
        // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_EQ(driver.Wait(), 0) << driver.errors();
        std::vector<Json> states;
        std::istringstream lines(driver.output());
        for (std::string line; std::getline(lines, line);)
            states.push_back(Json::Parse(line));
        return states;
    }

    static std::int64_t Player(const Json& state, std::string_view field)
    {
        return state.At("player").At(field).AsInteger();
    }

    TemporaryFolder folder;
};

TEST_F(Driver, EveryCommandHasItsEffect)
{
    const std::filesystem::path picture = folder.path() / "home.png";
    const std::vector<Json> states = StatesOf(fmt::format(R"(
        until btnAccept 10  # a fresh install asks for consent
        tap btnAccept
        until ScreenInGame
        drag 0 -20 0.1
        wait 0.5
        state
        autoplay
        state
        level 2
        tap btnPause
        until PopupPauseGame/btnQuit
        tap btnQuit
        until PopupPromotion/btnClose
        tap PopupPromotion/btnClose
        state
        pause
        clock 31
        resume
        wait 2
        tap btnSetting
        until btnGiftCode
        tap btnGiftCode
        wait 1
        tap giftCodeInputField
        type hello
        cheat "Set Gold" 4321
        state
        shot {}
        monkey 40
    )",
                                                          picture.string()));
    // One for each `state` in the script: in play, after autoplay, after quitting level 2 and near
    // the end. A wrong count must stop the test here, before the indexing below.
    ASSERT_EQ(states.size(), 4u);
    EXPECT_THAT(states[0].At("texts").AsArray(), Contains("Swallow things to grow!"));
    EXPECT_THAT(states[0].At("controls").Dump(), HasSubstr("btnPause"));
    EXPECT_THAT(states[1].At("screens").AsArray(), Contains("ScreenLevelWin"));
    EXPECT_EQ(Player(states[2], "livesToPlay"), 4);
    // The life that quitting level 2 cost is back after the clock was moved on.
    EXPECT_EQ(Player(states[3], "livesToPlay"), 5);
    EXPECT_THAT(states[3].At("texts").AsArray(), Contains("hello"));
    EXPECT_THAT(states[3].At("player").Dump(), HasSubstr("\"numberGold\":4321"));
    EXPECT_THAT(ReadWhole(picture), testing::StartsWith("\x89PNG"));
}

TEST_F(Driver, TheScriptsEndQuitsAndAKillDoesNot)
{
    // Only a quit takes a life for the level that is running.
    EXPECT_TRUE(StatesOf("level 2\nkill\nstate").empty());
    // The killed run cost nothing, so this one prints 5. Its script then ends and quits level 2,
    // which leaves 4 for the next run.
    EXPECT_EQ(Player(StatesOf("level 2\nstate").at(0), "livesToPlay"), 5);
    EXPECT_EQ(Player(StatesOf("level 2\nstate").at(0), "livesToPlay"), 4);
}

TEST_F(Driver, ACommandThatFailsEndsTheScriptAndIsNamed)
{
    // The pause button is there, but its popup covers it.
    for (const std::string command : {"tap btnPause", "until ScreenHome 1", "wait soon", "cheat Nothing", "dance"})
    {
        Process driver = Drive(fmt::format("level 2\ntap btnPause\n{}\nstate", command));
        EXPECT_EQ(driver.Wait(), 1) << command;
        EXPECT_THAT(driver.errors(), HasSubstr(fmt::format("tarnlow-drive: line 3 ({}): ", command)));
        EXPECT_EQ(driver.output(), "");
    }
}

} // namespace
} // namespace Vexlo
