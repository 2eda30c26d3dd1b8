/*
 * Uses helpers, boosters and pouch pickups in a running level of two berries and checks their
 * effect on the clock, the hole and the items. They are set off by raising the events that the
 * game listens to, and the results are read from the timer, the hole or a listener. The clock
 * stands still until the hole is first moved by Nudge, which is why several tests can compare the
 * remaining time with an exact 20.
 */
#include "core/config/game_config.h"
#include "core/events/event_dispatcher.h"
#include "core/lifecycle/event_controller.h"
#include "engine/canvas/image.h"
#include "gameplay/config/game_play_config.h"
#include "gameplay/helpers/helper_events.h"
#include "gameplay/hole/hole.h"
#include "gameplay/items/base_booster_item.h"
#include "gameplay/level/level_test.h"
#include "gameplay/timer/gameplay_timer.h"
#include "progression/booster/booster_config.h"
#include "progression/pouch/magic_pouch_config.h"

namespace Vexlo
{
namespace
{

namespace Events = EventList::GamePlay;
using EventDispatcher::RaiseEvent;

class LevelHelpers : public LevelTest
{
protected:
    LevelHelpers() { Play(TwoBerries()); }

    // Tells how long it runs.
    static float Use(HelperId helper)
    {
        RaiseEvent(Events::USER_USE_HELPER, UserUseHelper{helper});
        return config().gamePlayConfig->GetHelperActiveTime(helper);
    }

    // The wait lies between the two events, so whatever counts play time must not notice these
    // seconds.
    void PauseFor(float seconds)
    {
        RaiseEvent(Events::PAUSE_GAME);
        Wait(seconds);
        RaiseEvent(Events::RESUME_GAME);
    }

    static Hole& hole() { return *level().playerHole; }
};

TEST_F(LevelHelpers, ClockWaitsForTheFirstMoveAndStopsForPausesAndFrost)
{
    Wait(5.f);
    EXPECT_EQ(timer().GetRemainingTime(), 20.f);

    Nudge();
    const float left = timer().GetRemainingTime();
    EXPECT_LT(left, 20.f);
    const float frozen = Use(HelperId::FrozenTime);
    // The pause falls inside the frost and must not use it up. After another frozen - 0.1 s of
    // play, 0.1 s of frost is left and the clock has not moved.
    PauseFor(5.f);
    Wait(frozen - 0.1f);
    EXPECT_EQ(timer().GetRemainingTime(), left);

    // The first 0.1 s ends the frost and the other 2 s run on the clock, which gives left - 2. The
    // pause that follows adds nothing, now that no frost hides it.
    Wait(2.1f);
    PauseFor(5.f);
    EXPECT_NEAR(timer().GetRemainingTime(), left - 2.f, 0.05f);
    EXPECT_FALSE(timer().frozenMark->object().activeSelf());
}

TEST_F(LevelHelpers, ScaleUpRunsItsTimeOutsidePauses)
{
    std::vector<HelperId> ended;
    EventDispatcher::RegisterListener(this, Events::COMPLETE_HELPER,
                                      [&](const UserCompleteHelper& done) { ended.push_back(done.helperId); });
    const float plainSize = hole().Size();
    const float seconds = Use(HelperId::ScaleUp);
    // As long as the whole effect, so a helper that also ran during pauses would be over before
    // the size is checked.
    PauseFor(seconds);
    Wait(seconds - 0.1f);
    EXPECT_GT(hole().Size(), plainSize);

    Wait(1.f);
    EXPECT_EQ(hole().Size(), plainSize);
    // Comparing the whole list also catches an end that is announced twice.
    EXPECT_EQ(ended, std::vector{HelperId::ScaleUp});
}

TEST_F(LevelHelpers, CompassLeavesOutWhatWasSwallowed)
{
    std::vector<Ref<BaseItem>> targets;
    EventDispatcher::RegisterListener(
        this, Events::TURN_ON_COMPASS_DIRECTOR,
        [&](const TurnOnCompassDirector& compass) { targets = compass.remainingObjectiveItems; });
    SwallowAt(kFirstBerry);
    Wait(3.f); // Until it has sunk out of the level.
    Use(HelperId::Compass);

    ASSERT_EQ(targets.size(), 1u);
    EXPECT_NEAR(targets[0]->object().position().x, kSecondBerry.x, 0.1f);
}

TEST_F(LevelHelpers, BoostersGiveTimeAndSizeToTheirOwnLevelOnly)
{
    const float boosted = 20.f + config().boosterConfig->GetAdvantage(BoosterId::BonusTime);
    RaiseEvent(Events::USE_BOOSTER, UseBoosterEventData{BoosterId::BonusTime});
    RaiseEvent(Events::USE_BOOSTER, UseBoosterEventData{BoosterId::BonusExp});
    Wait(1.f);
    // Boosters take effect with a delay: nothing after 1 s, all of it by 1.3 s. Both the remaining
    // and the maximum time grow.
    EXPECT_EQ(timer().GetRemainingTime(), 20.f);
    Wait(0.3f);
    EXPECT_EQ(timer().GetRemainingTime(), boosted);
    EXPECT_EQ(timer().GetMaxTime(), boosted);
    EXPECT_GT(hole().Level(), 1);

    // A new game starts 0.5 s after this booster, before it takes effect. The 2 s afterwards would
    // let a late bonus arrive, so a plain 20 shows that it was dropped along with the bonus of the
    // level before.
    RaiseEvent(Events::USE_BOOSTER, UseBoosterEventData{BoosterId::BonusTime});
    Wait(0.5f);
    EventController::RaiseEvent(Events::NEW_GAME);
    Wait(2.f);
    EXPECT_EQ(timer().GetRemainingTime(), 20.f);
}

TEST_F(LevelHelpers, PickupsLandRoundTheHoleAndPayWhenSwallowed)
{
    RaiseEvent(Events::SPAWN_BOOSTER_ITEM, SpawnBoosterEventData{1, {5.f, 0.f, -5.f}});
    Wait(1.5f);
    const std::vector<BaseBoosterItem*> pickups = level().allItemHolder->GetAllInChildren<BaseBoosterItem>();
    ASSERT_EQ(pickups.size(), 2u);
    // The places are copied before the first pickup is swallowed, because the pointers must not be
    // used once their objects are gone. Multiplying by (1, 0, 1) sets them on the ground.
    std::vector<Vec3> places;
    for (const BaseBoosterItem* pickup : pickups)
        places.push_back(pickup->object().position() * Vec3(1.f, 0.f, 1.f));

    for (const Vec3& place : places)
    {
        // The hole is still at the origin, so the length is the distance from it; 0.5 is allowed
        // for rolling after the landing.
        EXPECT_LT(glm::length(place), config().magicPouchConfig->maxDistanceFromHole + 0.5f);
        SwallowAt(place);
    }
    Wait(1.5f);
    const std::vector<MagicPouchBooster>& kinds = config().magicPouchConfig->boosters;
    // Unlike the booster, a pickup adds to the remaining time and leaves the maximum at 20.
    EXPECT_EQ(timer().GetRemainingTime(), 20.f + kinds.at(0).wholeEffect());
    EXPECT_EQ(timer().GetMaxTime(), 20.f);
    // Experience may have been spent on a new level, which leaves less in Xp(), so either sign of
    // it will do.
    EXPECT_TRUE(hole().Level() > 1 || hole().Xp() >= kinds.at(1).wholeEffect());
}

TEST_F(LevelHelpers, MagnetStopsACoinsSwingOnlyOnACoinLevel)
{
    for (const bool isCoinLevel : {true, false})
    {
        LevelDataSO asset = TwoBerries();
        asset.difficulty = isCoinLevel ? "breaktime" : "normal";
        Place(asset, "coin_big", {1.8f, 0.f, 0.f});
        Play(asset);
        hole().m_settings.magnetForce = 0.f; // So that the coin stays out of the rim.
        Use(HelperId::Magnet);
        Wait(0.1f);
        // The coin was placed last and is expected at the back of the list.
        const SceneObject& coin = level().GetAllItems().back()->object();
        const float yaw = coin.eulerAngles().y;
        Wait(0.3f);
        // Less than half a degree in 0.3 s means that the swing has stopped. Comparing with
        // isCoinLevel tests both ways: a coin on a normal level has to keep swinging.
        EXPECT_EQ(std::abs(coin.eulerAngles().y - yaw) < 0.5f, isCoinLevel);
    }
}

} // namespace
} // namespace Vexlo
