/*
 * Follows the magic pouch from the win streak that fills it to the pickups it drops in a level.
 * The tests raise the streak by wins or set it directly, leave levels in different ways to see
 * whether it survives, and count the dropped items by kind, moment and place. The streak is kept
 * in the pouch controller's data and has to outlast restarts.
 */
#include "core/config/game_config.h"
#include "core/events/event_dispatcher.h"
#include "core/lifecycle/event_controller.h"
#include "core/screens/ui_group.h"
#include "engine/physics/physics.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "gameplay/flow/game_play_group.h"
#include "gameplay/hole/hole.h"
#include "gameplay/items/base_booster_item.h"
#include "gameplay/level/level_controller.h"
#include "progression/pouch/magic_pouch_anim.h"
#include "progression/pouch/magic_pouch_config.h"
#include "progression/pouch/magic_pouch_controller.h"
#include "support/fixtures/screens_test.h"
#include "support/harness/bot/autoplay.h"
#include "support/harness/interruptions.h"
#include "ui/home/screen_home.h"

namespace Vexlo
{
namespace
{

class PouchTest : public ScreensTest
{
protected:
    static constexpr int kLevel = 19;

    // Hands out the stored counter itself, so tests can set a streak without winning for it.
    static int& Streak() { return magicPouchController().WinStreakData().countLevelWin; }

    void Win(int level)
    {
        StartLevel(*this, level);
        Cheat("Set LEVEL_WIN");
        Until("ScreenLevelWin");
    }

    // Picks out the items that carry a booster component, leaving the level's ordinary items
    // aside.
    static std::vector<Vec3> Pickups()
    {
        std::vector<Vec3> places;
        for (BaseItem* item : gamePlay().object().GetAllInChildren<BaseItem>())
            if (item->object().Get<IBoosterItem>())
                places.push_back(item->object().position());
        return places;
    }
};

TEST_F(PouchTest, CountsNormalWinsFromItsLevelAndIsEmptiedByGivingUp)
{
    StartInLevel();
    // The win of level 18 is the first to count.
    for (const auto& [level, streak] : {std::pair{17, 0}, {18, 1}, {19, 2}})
    {
        Win(level);
        EXPECT_EQ(Streak(), streak) << level;
    }
    // A win of a coin level must neither add to the streak nor end it: it is still 2 after the
    // loss that follows. Losing alone does not empty it either, but giving up does.
    EventController::RaiseEvent(EventList::GamePlay::LEVEL_WIN, {.p0 = LevelType::Coin});
    StartLevel(*this, kLevel);
    Lose(LoseReason::TimeUp);
    EXPECT_EQ(Streak(), 2);
    GiveUp();
    EXPECT_EQ(Streak(), 0);

    // Quitting from the pause menu is the second way to give up, and it has an ad to sit out
    // before home.
    Streak() = 2;
    StartLevel(*this, kLevel);
    Press("btnPause");
    Press("btnQuit");
    Settle();
    SitOutAd(*this);
    Until("ScreenHome");
    EXPECT_EQ(Streak(), 0);
}

TEST_F(PouchTest, OnlyLeavingForGoodDuringALevelEndsTheStreak)
{
    StartInLevel(kLevel);
    Streak() = 2;
    // The level ends while the game is away, as it does behind an interstitial.
    Pause();
    ui().ShowScreen(ui().ScreenHome());
    Resume();
    Restart();
    EXPECT_EQ(Streak(), 2);

    // This time the level is still running when the game is killed in the background, which counts
    // as leaving it.
    StartLevel(*this, kLevel);
    Pause();
    Kill();
    Start();
    EXPECT_EQ(Streak(), 0);
}

TEST_F(PouchTest, DropsUpToThreeOfEachPickupInTheStreaksColour)
{
    StartInLevel(kLevel);
    playerData().showMagicPouchTutorial = true;
    for (BoosterDataModel& stock : playerData().boosterData->boosterDataModels)
        stock.CompleteTutorial();

    // The streak of 7 shows the cap: the count stays at 3.
    for (const auto& [streak, count, skin] : {std::tuple{0, 0, ""}, {1, 1, "brown"}, {2, 2, "purple"}, {7, 3, "red"}})
    {
        Streak() = streak;
        ui().ShowScreen(ui().ScreenHome());
        Press("TabHome/btnPlay");
        Settle();
        EXPECT_THAT(Sight::Texts("PopupBoosterInGame"), testing::Contains(fmt::format("{}/3", count)));
        Tap("PopupBoosterInGame/btnInfo");
        Press("btnPlayFromPopup");
        Wait(2.5f);
        // Nothing may lie there after 2.5 seconds and everything must after 2.75, which pins down
        // the moment of the drop.
        EXPECT_THAT(Pickups(), testing::IsEmpty());
        Wait(0.25f);
        // There are two kinds of pickup, so a streak of 2 gives 4 items and a streak of 7 gives 6.
        EXPECT_EQ(std::ssize(Pickups()), 2 * count);
        EXPECT_EQ(Scene::Find<MagicPouchAnim>()->skeletonView->skeleton().skin(), skin);
    }
}

TEST_F(PouchTest, PickupsLandOnTheIslandWhenTheHoleIsAtItsEdge)
{
    StartInLevel(2);
    Drag({0, -100}, 5.f);
    EventDispatcher::RaiseEvent(EventList::GamePlay::SPAWN_BOOSTER_ITEM, SpawnBoosterEventData{10, Vec3(0.f)});
    Wait(2.f);
    // Makes sure there are enough places to test, as the loop below would pass with none.
    ASSERT_GT(Pickups().size(), 10u);
    // The ray sees the ground layer alone, so a pickup in its way cannot pass for the island.
    const auto ground = Layers::MaskOf(Layers::Named("Ground"));
    for (const Vec3& place : Pickups())
        EXPECT_TRUE(Physics::Raycast({Vec3(place.x, 5.f, place.z), Vec3(0.f, -1.f, 0.f)}, 10.f, ground));
}

} // namespace

} // namespace Vexlo
