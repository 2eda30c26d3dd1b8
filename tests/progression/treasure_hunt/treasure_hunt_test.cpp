/*
 * Checks the treasure hunt from its counter to its rewards: collected objects fill milestones,
 * milestones are claimed, and a period that runs out starts a new hunt with another kind of
 * object. The tests set progress by cheat or directly in hunt(), move the clock, and read the
 * result from the screen, the gold or the objects in a level. A separate test covers how item ids
 * are turned into kinds.
 */
#include "gameplay/flow/game_play_group.h"
#include "progression/rewards/progress_reward_helper.h"
#include "progression/rewards/progress_test.h"
#include "progression/treasure_hunt/group_treasure_hunt_reward_state.h"
#include "progression/treasure_hunt/popup_treasure_hunt.h"
#include "progression/treasure_hunt/special_object.h"
#include "support/harness/bot/autoplay.h"

namespace Vexlo
{

namespace
{

class Hunt : public ProgressTest
{
protected:
    // Days turned into minutes, the unit that MoveClock() takes.
    static double PeriodMinutes() { return config().treasureHuntProgressConfig->totalProgressDayCount * 24 * 60; }
    static std::string Count() { return TextOf("treasureHuntProgress/txtProgress"); }

    // Opens the list, and tells where it has scrolled to.
    float OpenList()
    {
        Press("treasureHuntProgress");
        Wait(0.6f);
        return ui().PopupTreasureHunt().scrollRect->normalizedPosition();
    }
};

TEST_F(Hunt, MilestonesArePaidOneByOneUntilTheLast)
{
    StartAtHome();
    // The first milestone needs 5 and the second 10. Seven objects pay the first and carry 2 over,
    // which gives 2/10.
    Cheat("Add Treasure Hunt Obj", {"7"});
    EXPECT_EQ(ClaimAll().size(), 1u);
    EXPECT_EQ(Count(), "2/10");

    // Now 52 are there for a milestone of 10. It is the last one, so it is paid once, the counter
    // stops at 10/10 and the surplus pays nothing.
    Cheat("Add Treasure Hunt Obj", {"50"});
    EXPECT_EQ(ClaimAll().size(), 1u);
    EXPECT_EQ(Count(), "10/10");
    EXPECT_EQ(Gold(), 300);
}

TEST_F(Hunt, NormalLevelsHoldTreasuresFromElevenOnUntilTheLastMilestone)
{
    StartAtHome();
    const auto treasuresIn = [this](int level) {
        StartLevel(*this, level);
        return std::ssize(gamePlay().object().GetAllInChildren<SpecialObject>());
    };
    // The pairs are a level and its number of treasures. Level 9 lies before the start and has
    // none, and level 20 has none although its neighbours do.
    for (const auto& [level, count] : {std::pair{9, 0}, {11, 3}, {12, 3}, {13, 4}, {19, 4}, {20, 0}})
        EXPECT_EQ(treasuresIn(level), count) << level;
    // Level 21 draws its number from 3 to 5. Starting it again must give the same number, so a
    // player cannot restart for a better draw.
    const auto drawn = treasuresIn(21);
    EXPECT_TRUE(drawn >= 3 && drawn <= 5) << drawn;
    EXPECT_EQ(treasuresIn(21), drawn);

    // An index of 2 is past both milestones, and with nothing left to earn the levels hold no
    // treasures.
    hunt().currentProgressIndex = 2;
    EXPECT_EQ(treasuresIn(21), 0);
}

TEST_F(Hunt, PeriodEndsOnScreenAndTheNextKindBegins)
{
    StartAtHome();
    const std::string firstKind = ProgressRewardHelper::GetCurrentSpecialObjectIdInString();
    Cheat("Add Treasure Hunt Obj", {"4"});
    // Stops two minutes short of the end to show that progress is kept until then. The remaining
    // two minutes end the period while the player is watching.
    MoveClock(PeriodMinutes() - 2);
    Wait(2.f);
    EXPECT_EQ(Count(), "4/5");

    MoveClock(2);
    Frame();
    EXPECT_EQ(Count(), "0/5");
    EXPECT_NE(ProgressRewardHelper::GetCurrentSpecialObjectIdInString(), firstKind);
    EXPECT_EQ(hunt().progressTimeCount, 1);
}

TEST_F(Hunt, MilestonesReachedBeforeALongAbsenceAreStillPaid)
{
    StartAtHome();
    // 17 covers both milestones, 5 and 10, with 2 left over. The rewards survive the absence, but
    // the rest is dropped and the new hunt starts at 0/5.
    hunt().currentProcess = 17;
    const double away = 3 * PeriodMinutes();
    Quit();
    MoveClock(away);
    ComeBack();

    EXPECT_EQ(ClaimAll().size(), 2u);
    EXPECT_EQ(Gold(), 300);
    EXPECT_EQ(Count(), "0/5");
    // Three periods went by, yet the hunt moves on by one: periods without the player are not
    // counted.
    EXPECT_EQ(hunt().progressTimeCount, 1);
}

TEST_F(Hunt, ListClimbsFromTheBottomAndFollowsThePlayer)
{
    StartAtHome();
    // Twelve equal milestones make the list long enough to scroll.
    config().treasureHuntProgressConfig->rewardProgressModels.assign(12, {5, {Coins(1)}});
    hunt().currentProgressIndex = 2;
    EXPECT_NEAR(OpenList(), 0.f, 0.01f);

    std::vector<std::string> reached;
    for (auto* row : ui().PopupTreasureHunt().object().GetAllInChildren<GroupTreasureHuntRewardState>())
        if (row->groupUnlocked->activeSelf())
            reached.push_back(row->txtIndex->text());
    // The rows come from top to bottom with the highest milestone first, so the two reached ones
    // read 2, then 1, at the bottom of the list.
    EXPECT_EQ(reached, (std::vector<std::string>{"2", "1"}));

    Press("PopupTreasureHunt/btnInfo");
    Press("PopUpTreasureHuntInfo/btnContinue");
    Press("PopupTreasureHunt/btnClose");
    hunt().currentProgressIndex = 7;
    // Seven of twelve lies somewhere in the middle, and the wide tolerance leaves the exact place
    // to the layout.
    EXPECT_NEAR(OpenList(), 0.5f, 0.3f);

    Press("PopupTreasureHunt/btnClose");
    hunt().currentProgressIndex = 12;
    EXPECT_NEAR(OpenList(), 1.f, 0.01f);
}

// The objective card and the items put into a level read an id alike.
TEST(TreasureKinds, AnIdNamesAKindOnceEverySpecialItemPrefixIsRemoved)
{
    using ProgressRewardHelper::GetSpecialItemIdFromString;
    using Kind = TreasureHunt::SpecialItemID;
    // The prefix is removed wherever it stands and as often as it occurs:
    // SpecialItem_CarSpecialItem_ leaves Car. An id that names no kind, or nothing after the
    // removal, gives None.
    const std::vector<std::pair<std::string_view, Kind>> cases{{"SpecialItem_Ufo", Kind::Ufo},
                                                               {"coin", Kind::None},
                                                               {"UfoSpecialItem_", Kind::Ufo},
                                                               {"SpecialItem_CarSpecialItem_", Kind::Car},
                                                               {"SpecialItem_", Kind::None}};
    for (const auto& [itemId, kind] : cases)
    {
        EXPECT_EQ(GetSpecialItemIdFromString(itemId), kind) << itemId;
        EXPECT_EQ(TreasureHunt::KindOf(itemId), kind) << itemId;
    }
}

} // namespace

} // namespace Vexlo
