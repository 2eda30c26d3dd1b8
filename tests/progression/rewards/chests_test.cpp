/*
 * Tests the tiers of the level and star chests: which tier an index stands for, how rewards add
 * up, and when a filled chest opens. The first two tests work on the tier data alone. The others
 * change the level or the stars of a player at home, refresh the screen so that the widgets
 * notice, and claim what comes up.
 */
#include "core/events/event_dispatcher.h"
#include "progression/level_chest/level_progress.h"
#include "progression/rewards/progress_test.h"

namespace Vexlo
{

namespace
{

using Chests = ProgressTest;

TEST(ChestTiers, RepeatFromTheLoopIndex)
{
    // The loop starts at index 1, so tiers 1 and 2 alternate after the first round: index 3 gives
    // target 2 and index 4 gives 3. An index of -1 falls back to the first tier.
    const ChestTiers tiers{.rewardProgressModels = {{1, {}}, {2, {}}, {3, {}}}, .loopFromIndex = 1};
    std::vector<int> targets;
    for (int index = -1; index <= 6; ++index)
        targets.push_back(tiers.GetProgressModel(index).progress);
    EXPECT_EQ(targets, (std::vector{1, 1, 2, 3, 2, 3, 2, 3}));
}

TEST(ChestTiers, RewardsMergeOnlyWhenIdAndTypeAgree)
{
    using enum RewardId;
    // The gold adds up to 200, but 30 of booster time and 3 boosters stay two entries.
    const auto total = LevelProgress::GetTotalRewards(
        {{1, {{Gold, 100}, {TimerBooster, 30, RewardType::Time}}}, {1, {{TimerBooster, 3}, {Gold, 100}}}});
    std::vector<std::pair<RewardId, float>> amounts;
    for (const RewardModel& reward : total)
        amounts.emplace_back(reward.rewardId, reward.result);
    EXPECT_EQ(amounts, (decltype(amounts){{Gold, 200}, {TimerBooster, 30}, {TimerBooster, 3}}));
}

TEST_F(Chests, LevelChestOpensOnceForAllTiersPassed)
{
    StartAtHome();
    // 28 levels pass two tiers of 10 and leave 8. One popup pays both, 1 + 2 coins.
    playerData().level += 28;
    Refresh();
    Until("btnTabToClaim");
    EXPECT_EQ(TextOf("PopupClaimRewardsLevelChest/txtNumber"), "x3");
    EXPECT_EQ(ClaimAll().size(), 1u);

    // A level that goes down must neither take progress back nor pay again.
    playerData().level -= 5;
    Refresh();
    Press("levelProgress");
    Until("PopupLevelChest/btnContinue");
    EXPECT_EQ(TextOf("PopupLevelChest/txtProcess"), "8/10");
    EXPECT_EQ(Gold(), 3);
}

TEST_F(Chests, LevelChestPlacedAnewIsStillSaved)
{
    StartAtHome();
    // Counted anew, 43 levels fill four tiers of 10 and leave 3 in the next.
    playerData().level = 43;
    levelChestController().ResetProgressData();
    levelChestController().InitLevelProgressData();
    EventDispatcher::RaiseEvent(EventList::LevelChest::ON_GIFT_CODE_AFFECT_STAR_CHEST);
    Frame();
    EXPECT_EQ(TextOf("levelProgress"), "3/10");

    Cheat("Set Reward Level Chest", {"5"});
    EXPECT_EQ(TakeLog(Log::Level::Error).back(),
              "[Cheat Reward Level Chest] Current reward level index is at 5 | Reward No 2");
    Quit();
    ComeBack();
    // The index set by the cheat survives the restart, and no gold is paid for the tiers skipped.
    EXPECT_EQ(std::tuple(levels().lastLevel, levels().progressIndex, Gold()), std::tuple(43, 5, 0));
}

TEST_F(Chests, StarsFlyInOneByOneAndTheRestFollowTheClaim)
{
    StartAtHome();
    Cheat("Set Star", {"7"});
    Wait(2.f);
    // 7 + 4 makes 11: the bar climbs to 10/10, and the last star shows after the claim.
    stars().currentProcess += 4;
    Refresh();
    for (const char* count : {"7/10", "8/10", "9/10", "10/10"})
        WaitUntil([&] { return TextOf("starProgress") == count; }, count, 1.f);
    EXPECT_EQ(ClaimAll().size(), 1u);
    EXPECT_EQ(TextOf("starProgress"), "1/10");
}

TEST_F(Chests, FlightCutShortOpensAtTheNextRefresh)
{
    StartAtHome();
    // The waits break off the stars' flight at different points. Going to the shop tab must open
    // no chest, and the next refresh of home must open exactly one.
    for (float seconds : {0.f, 0.7f, 1.2f})
    {
        Cheat("Add Star", {"10"});
        Wait(seconds);
        ui().ScreenHome().RefreshUI(ScreenHomeTab::TabIAPShop);
        EXPECT_TRUE(ClaimAll().empty());
        Refresh();
        EXPECT_EQ(ClaimAll().size(), 1u) << seconds;
    }
    // The first tier gives 10, and the second, which repeats, gives 20 twice.
    EXPECT_EQ(Gold(), 50);
}

TEST_F(Chests, ChestWaitsWhileThePlayerPicksBoosters)
{
    StartAtHome();
    ++playerData().level; // Past the coin level.
    for (BoosterDataModel& stock : playerData().boosterData->boosterDataModels)
        stock.CompleteTutorial();
    playerData().showMagicPouchTutorial = true;
    Refresh();
    Cheat("Add Star", {"10"});
    Tap("TabHome/btnPlay");
    // Time for the stars to arrive while the booster popup is open. The chest is claimed after
    // that popup has closed.
    Wait(3.f);
    Tap("PopupBoosterInGame/btnClose");
    EXPECT_EQ(ClaimAll().size(), 1u);
    EXPECT_EQ(Gold(), 10);
}

} // namespace

} // namespace Vexlo
