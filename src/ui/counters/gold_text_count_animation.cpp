/*
 * Feeds the player's gold to the counting label: at once on enabling, and over one second when a
 * change is announced.
 */
#include "ui/counters/gold_text_count_animation.h"

#include "core/events/observer.h"
#include "core/player/player_secret.h"

namespace Vexlo
{

namespace
{

constexpr float kCountTime = 1.f;

} // namespace

void GoldTextCountAnimation::OnEnable()
{
    SetTargetValue(playerData().Gold(), true, kCountTime);
}

void GoldTextCountAnimation::OnStart()
{
    Observer::AddObserver(this, EventList::GamePlay::GOLD_CHANGE, &GoldTextCountAnimation::OnGoldChanged);
}

void GoldTextCountAnimation::OnGoldChanged()
{
    // A hidden label can skip this, because OnEnable reads the gold afresh.
    if (object().activeInHierarchy())
        SetTargetValue(playerData().Gold(), false, kCountTime);
}

} // namespace Vexlo
