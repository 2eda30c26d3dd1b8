/*
 * Drives the cheat panel, the ground checker and the editor keys inside a running game. Most tests
 * enter a level through StartAtLevel, use an entry by its label, and then look at the player's
 * data, the screens or the log. Reading the log with TakeLog also empties it, so a test can
 * discard old messages before the step it wants to judge. The checks that run over many levels go
 * on across frames and have to be waited for.
 */
#include "core/config/game.h"
#include "core/config/game_config.h"
#include "core/events/event_dispatcher.h"
#include "core/modules/module_controller.h"
#include "core/player/player_secret.h"
#include "core/services/services_controller.h"
#include "engine/input/input.h"
#include "gameplay/flow/game_play_group.h"
#include "gameplay/items/base_item.h"
#include "gameplay/level/level_config.h"
#include "gameplay/level/level_controller.h"
#include "support/fixtures/game_test.h"
#include "tools/testers/gameplay_debug_config.h"
#include "tools/testers/ground_checker.h"

#include "core/player/life_helper.h"
#include "core/services/service_data.h"

using testing::Contains;
using testing::HasSubstr;

namespace Vexlo
{
namespace
{

class TestersEntriesTest : public GameTest
{
protected:
    void StartAtLevel(int level)
    {
        // The cheat is used only after the first level is on screen, and the new level number is
        // in the player's data when this returns.
        Start();
        Until("ScreenInGame");
        Cheat("Set Level", {std::to_string(level)});
    }

    static std::vector<BaseItem*> Items()
    {
        return gamePlay().GetLevelController().GetAllItemHolder().GetAllInChildren<BaseItem>();
    }

    void PressKey(Key key)
    {
        // Press and release are both fed before the frame runs, so one call is one short press.
        Input::FeedKey(key, true);
        Input::FeedKey(key, false);
        Frame();
    }

    std::vector<std::string> FinishGroundCheck()
    {
        WaitUntil([] { return !Pool::Get<GroundChecker>().isBulkChecking(); }, "the end of the ground check");
        return TakeLog(Log::Level::Error);
    }
};

TEST_F(TestersEntriesTest, EveryEntryCanBeUsedWithItsPreset)
{
    // Those that end or take over the run have tests of their own.
    const std::set<std::string> apart = {"RESET Player Data!!!!!", "RESET Player Data but same AB test",
                                         "Force Crash!!!!!",       "Create Exception!!!!!",
                                         "Set Level Debug Ground", "Check All Levels"};
    StartAtLevel(25);
    CheatCode& panel = ModuleController::cheatCode();
    panel.onCheatCodeOpen();
    panel.AddTestButton();
    // The loop runs over a copy of the list, so an entry that changes the panel cannot invalidate
    // it.
    for (const CheatCode::Entry& entry : std::vector(panel.entries()))
    {
        if (apart.contains(entry->buttonText))
            continue;
        CheatCode::Use(entry);
        Wait(0.1f);
        EXPECT_THAT(TakeLog(Log::Level::Exception), testing::IsEmpty()) << entry->buttonText;
    }
}

TEST_F(TestersEntriesTest, ALevelThatTheGameCannotTakeChangesNothing)
{
    StartAtLevel(3);
    for (const char* text : {"0", "-4", "2.5", "", "99999999999"})
    {
        // Discards earlier warnings, so the one found below must come from this text.
        TakeLog(Log::Level::Warning);
        Cheat("Set Level", {text});
        EXPECT_EQ(playerData().level, 3) << text;
        EXPECT_THAT(TakeLog(Log::Level::Warning), Contains(HasSubstr("Set Level")));
    }
}

TEST_F(TestersEntriesTest, EntriesReachWhatTheyName)
{
    StartAtLevel(3);
    Cheat("Set Countdown Infinite Life", {"60"});
    EXPECT_TRUE(LifeHelper::IsInfiniteLife());
    // The clock moves by minutes and the cheat took 60 seconds, so one minute uses up the infinite
    // life.
    MoveClock(1);
    EXPECT_FALSE(LifeHelper::IsInfiniteLife());

    for (const bool isOn : {true, false})
    {
        // The label shows the current state, so the same button is found under another name once
        // it is on.
        Cheat(isOn ? "Toggle NoAds" : "NoAds: True");
        EXPECT_EQ(services().serviceData().isNoAds, isOn);
        EXPECT_EQ(services().serviceData().isNoAdsReward, isOn);
    }

    Cheat("Set LEVEL_LOSE_BY_Bomb");
    Until("ScreenLevelLose");
    // Losing ended the level. Setting level 3 again gives the win a running level to act on, and
    // that win raises the level to 4.
    Cheat("Set Level", {"3"});
    Cheat("Set LEVEL_WIN");
    Until("ScreenLevelWin");
    EXPECT_EQ(playerData().level, 4);
}

TEST_F(TestersEntriesTest, BothResetsForgetThePlayerAndOnlyOneTheInstall)
{
    for (const auto& [label, isNewInstall] :
         {std::pair{"RESET Player Data but same AB test", false}, {"RESET Player Data!!!!!", true}})
    {
        StartAtLevel(7);
        // The restart before the reset proves that level 7 was really saved. Otherwise a level of
        // 1 afterwards would say nothing about the reset.
        Restart();
        ASSERT_EQ(playerData().level, 7);
        Cheat(label);
        // The entry asks the application to quit, and the wiped state is looked at after the next
        // start.
        EXPECT_TRUE(Platform::Application::isQuitRequested());
        Restart();
        EXPECT_EQ(playerData().level, 1) << label;
        EXPECT_EQ(services().IsNewInstall(), isNewInstall) << label;
    }
}

TEST_F(TestersEntriesTest, AForcedCrashEndsTheProcess)
{
    // In this style GoogleTest runs the test binary again for the child process instead of only
    // forking, which matters in a process with several threads. The child therefore goes through
    // Start itself.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Start();
    EXPECT_EXIT(Cheat("Force Crash!!!!!", {"Abort"}), testing::KilledBySignal(SIGABRT), "");
}

TEST_F(TestersEntriesTest, TheItemGridTakesThePlaceOfTheLevelAndIsCutToTheList)
{
    StartAtLevel(3);
    GameplayDebugConfig& debug = *config().gameplayDebugConfig;
    debug.itemDefinitionsInLevelConfig.assign(7, "food_80");
    debug.columns = 5;
    Cheat("Set Level Debug", {"Level Debug 1"});
    ASSERT_EQ(Items().size(), 7u);
    // With 5 columns the seventh item has index 6, which is column 1, row 1, one grid offset from
    // the start in both x and z.
    EXPECT_EQ(Items().back()->object().position(), debug.startPosition + debug.gridOffset * Vec3(1, 0, 1));

    // The list of seven items does not reach this far, so the level comes up empty.
    Cheat("Set Level Debug", {"Level Debug 5"});
    EXPECT_TRUE(Items().empty());
}

TEST_F(TestersEntriesTest, EveryShippedLevelHasGroundUnderItsItems)
{
    StartAtLevel(2);
    Pool::Get<GroundChecker>().BulkValidateGround(0, static_cast<int>(config().levelConfig->listLevelDatas.size()));
    // This entry starts a check too. It is refused with a warning while the first one runs, and
    // the final message must then appear exactly once.
    Cheat("Set Level Debug Ground");
    EXPECT_THAT(TakeLog(Log::Level::Warning), Contains("A ground check is running already"));
    EXPECT_THAT(FinishGroundCheck(), Contains("ALL LEVELS HAVE VALID GROUND").Times(1));
    // The checker moves through the levels and has to put the player back where it began.
    EXPECT_EQ(playerData().level, 2);
}

TEST_F(TestersEntriesTest, AnItemOverTheWaterFailsItsLevel)
{
    StartAtLevel(1);
    EventDispatcher::RegisterListener(&gamePlay(), EventList::GamePlay::ON_LEVEL_LOADED, [] {
        if (playerData().level == 2)
            Items().front()->object().SetPosition(gamePlay().GetLevelController().groundBounds().max +
                                                  Vec3(3.f, 0.f, 3.f));
    });
    Pool::Get<GroundChecker>().BulkValidateGround(0, 3);
    // The range 0 to 3 is counted from zero with its end left out, while the message counts levels
    // from one.
    EXPECT_THAT(FinishGroundCheck(), Contains("Level Error 1 - 3: [2]"));
}

TEST_F(TestersEntriesTest, CheckAllLevelsRunsToItsEnd)
{
    // The last few are enough: a large level, a coin level, and the first of the loop.
    constexpr int kFirstLevel = 99;
    StartAtLevel(kFirstLevel);
    const int lastLevel = static_cast<int>(config().levelConfig->levelConfigDataEdited.size()) + 1;
    Cheat("Check All Levels");
    for (int level = kFirstLevel; level <= lastLevel; ++level)
        WaitUntil([=] { return playerData().level > level; }, fmt::format("the end of level {}", level));
    // Time to start another level, if the run did not stop after the last one.
    Wait(5.f);
    EXPECT_EQ(playerData().level, lastLevel + 1);
}

TEST_F(TestersEntriesTest, TheKeysWorkOnlyInTheEditor)
{
    StartAtLevel(3);
    PressKey(Key::Right);
    EXPECT_EQ(playerData().level, 3);

    options.profile = Platform::Profile::Editor;
    StartAtLevel(3);
    // Left stops at level 1, which is why the last step expects 1 twice.
    for (const auto& [key, level] :
         {std::pair{Key::Right, 4}, {Key::Left, 3}, {Key::Left, 2}, {Key::Left, 1}, {Key::Left, 1}})
    {
        PressKey(key);
        EXPECT_EQ(playerData().level, level);
    }

    const Ref<GamePlayGroup> before = gamePlay();
    PressKey(Key::Space);
    // The reference turns false when its object is destroyed, so Space has to build a new play
    // group and not reset the old one.
    EXPECT_FALSE(before);
    Until("ScreenInGame");
}

} // namespace
} // namespace Vexlo
