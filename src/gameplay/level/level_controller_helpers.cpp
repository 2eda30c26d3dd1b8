// The helpers, boosters and pickups that act on the running level. Those that give or stop time are the timer's.
#include "gameplay/level/level_controller.h"

#include "core/events/event_dispatcher.h"
#include "core/services/services_controller.h"
#include "core/sound/sound_controller.h"
#include "engine/physics/physics.h"
#include "engine/records/reflect.h"
#include "gameplay/config/game_play_config.h"
#include "gameplay/helpers/helper_events.h"
#include "gameplay/hole/hole.h"
#include "gameplay/items/base_booster_item.h"
#include "gameplay/items/item_definition.h"
#include "gameplay/level/level_helper.h"
#include "platform/random.h"
#include "progression/booster/booster_config.h"
#include "progression/pouch/magic_pouch_config.h"
#include "services/tracking/level_detail_events.h"

namespace Vexlo
{
namespace
{

namespace Events = EventList::GamePlay;

// Each attempt costs one raycast. If half of the circle were sea, 24 misses in a row would come
// about once in 17 million tries.
constexpr int kPickupLandingAttempts = 24;
constexpr float kPickupRimGap = 0.25f; // World units between the hole's rim and the nearest pickup.
// Added to the hole's height, both for the landing point and for the start of the ray that looks
// for ground below it.
constexpr float kPickupLandingHeight = 0.1f;

} // namespace

void LevelController::OnUpdate()
{
    // Countdowns stand still during a pause and outside Play, so a helper goes on afterwards with
    // the time it had left.
    if (m_CurrentState != State::Play || m_IsGameplayPause)
        return;
    CountDown(m_MagnetHelperCoolDown, HelperId::Magnet, &Hole::StopMagnetHelper);
    CountDown(m_ScaleUpHelperCoolDown, HelperId::ScaleUp, &Hole::StopScaleByHelper);
}

// Shared by the helpers that run on the hole; the caller passes the method of the hole that ends
// the effect.
void LevelController::CountDown(Countdown& countdown, HelperId helper, void (Hole::*stop)())
{
    if (!countdown)
        return;
    *countdown -= Time::deltaTime();
    // With 0.010 s left and a frame of 0.016 s, the rest is -0.006 and the helper ends in this
    // frame. At exactly 0 it runs for one frame more.
    if (*countdown >= 0.f)
        return;
    // Cleared before the stop and the event: a listener that starts the same helper again sets
    // this very member, and clearing it afterwards would wipe out the new time.
    countdown.reset();
    (*playerHole.*stop)();
    EventDispatcher::RaiseEvent(Events::COMPLETE_HELPER, UserCompleteHelper{helper});
}

void LevelController::OnUserUseHelper(const UserUseHelper& use)
{
    switch (use.helperId)
    {
    case HelperId::Compass:
        TurnOnCompass();
        break;
    case HelperId::ScaleUp:
        playerHole->StartScaleByHelper();
        // Using the helper again while it runs sets the full time and does not add to it: with 10
        // s configured and 4 s left, it has 10 s and not 14. The same goes for the magnet below.
        m_ScaleUpHelperCoolDown = config().gamePlayConfig->GetHelperActiveTime(use.helperId);
        break;
    case HelperId::Magnet:
        playerHole->StartMagnetHelper();
        m_MagnetHelperCoolDown = config().gamePlayConfig->GetHelperActiveTime(use.helperId);
        break;
    default:
        break;
    }
}

void LevelController::TurnOnCompass()
{
    TurnOnCompassDirector compass{playerHole->object(), {}};
    // Handles of swallowed items are empty and must be tested before they are followed. Inactive
    // items are left out as well, so the compass gets only what is in play.
    for (const Ref<BaseItem>& item : m_ObjectiveItems)
        if (item && item->object().activeInHierarchy())
            compass.remainingObjectiveItems.push_back(item);
    // Raised even when no item is left, with an empty list.
    EventDispatcher::RaiseEvent(Events::TURN_ON_COMPASS_DIRECTOR, compass);
}

void LevelController::OnUseBooster(const UseBoosterEventData& use)
{
    if (use.boosterId != BoosterId::BonusExp)
        return;
    playerHole->AddXp(config().boosterConfig->GetAdvantage(use.boosterId));
    services().PushEvent(TrackingEvent::UseItem("growth_potion"));
}

void LevelController::OnCollectedBoosterItem(const MagicPouchBooster& booster)
{
    if (booster.type != MagicPouchBoosterType::Lightning)
        return;
    playerHole->AddXp(booster.wholeEffect());
    soundController().PlaySound(config().soundConfig->boosterLightning);
}

void LevelController::OnSpawnBoosterItems(const SpawnBoosterEventData& data)
{
    // Replaces the handles of earlier pickups. Their objects are not recycled here; they stay
    // under allItemHolder until they are swallowed or Dispose clears it.
    m_AllBoosters = SpawnBoosterItem(data, MagicPouchBoosterType::Lightning);
    std::ranges::copy(SpawnBoosterItem(data, MagicPouchBoosterType::Chrono), std::back_inserter(m_AllBoosters));

    for (const Ref<BaseItem>& item : m_AllBoosters)
    {
        auto& pickup = item->object().Require<IBoosterItem>();
        pickup.Init();
        // A landing is drawn for each pickup by itself, so two of them may come down close
        // together.
        pickup.MoveToPos(FindPickupLanding());
    }
}

LevelController::Items LevelController::SpawnBoosterItem(const SpawnBoosterEventData& data, MagicPouchBoosterType type)
{
    const std::vector<MagicPouchBooster>& boosters = config().magicPouchConfig->boosters;
    const auto booster = std::ranges::find(boosters, type, &MagicPouchBooster::type);
    // The first entry of the type counts. If it is missing or has no definition, the empty result
    // still lets the other type of pickup appear.
    if (booster == boosters.end() || !booster->itemDefinition)
    {
        Log::Error("Missing item definition for {}", EnumName(type));
        return {};
    }
    ItemData record;
    record.itemId = booster->itemDefinition->id;
    record.position = data.posStartSpawn;
    // Kinematic, so that gravity does not pull it down from the start position before it is moved
    // to its landing.
    record.isStartKinematic = true;
    return LevelHelper::SpawnBoosterItems(data.countWinStreak, *allItemHolder, booster->itemDefinition, record);
}

// Beside the border, much of the circle round the hole is sea.
Vec3 LevelController::FindPickupLanding() const
{
    const Vec3 hole = playerHole->object().position();
    const float nearest = playerHole->GetWorldRadius() + kPickupRimGap;
    for (int attempt = 0; attempt < kPickupLandingAttempts; ++attempt)
    {
        const Vec3 landing = GetRandomPositionInCircle(hole, config().magicPouchConfig->maxDistanceFromHole, nearest);
        // Only the ground layer counts, or an item lying below the point would pass for ground.
        if (Physics::Raycast({landing, Vec3(0.f, -1.f, 0.f)}, Physics::kAnyDistance,
                             Layers::MaskOf(Layers::Named("Ground"))))
            return landing;
    }
    // When every attempt misses, the pickup goes to the hole itself, the one place that needs no
    // ground test.
    return hole + Vec3(0.f, kPickupLandingHeight, 0.f);
}

Vec3 LevelController::GetRandomPositionInCircle(const Vec3& center, float radius, float minDistanceFromCenter)
{
    const float angle = Platform::Random::Range(0.f, 2.f * kPi);
    // The minimum keeps the range from being reversed once the hole outgrows the circle: with a
    // nearest distance of 5.25 and a radius of 4, it becomes 4 to 4, and the point lies on the
    // circle's edge. The distance is drawn evenly and not by area, so points lie denser towards
    // the hole.
    const float distance = Platform::Random::Range(std::min(minDistanceFromCenter, radius), radius);
    return center + Vec3(std::cos(angle) * distance, kPickupLandingHeight, std::sin(angle) * distance);
}

} // namespace Vexlo
