/*
 * Switches a heart's label between the counted number of lives and the infinity mark, asking about
 * infinite life before it sets any new target.
 */
#include "ui/lives/lives_to_play_text_count.h"

#include "core/events/observer.h"
#include "core/player/life_helper.h"
#include "core/player/player_secret.h"
#include "engine/canvas/image.h"

namespace Vexlo
{

namespace
{

constexpr float kCountTime = 0.5f;

} // namespace

bool LivesToPlayTextCount::HasInfiniteLife()
{
    const bool isInfinite = LifeHelper::IsInfiniteLife();
    if (isInfinite)
    {
        // Stopped before the text is cleared, or a running count could write a number over the
        // empty label.
        StopCounting();
        SetText("");
    }
    imgInfinity->object().SetActive(isInfinite);
    return isInfinite;
}

void LivesToPlayTextCount::OnEnable()
{
    if (!HasInfiniteLife())
        SetTargetValue(playerData().livesToPlay, true, kCountTime);
}

void LivesToPlayTextCount::OnStart()
{
    Observer::AddObserver(this, EventList::GamePlay::LIVES_TO_PLAY_CHANGE, &LivesToPlayTextCount::OnLivesChanged);
}

void LivesToPlayTextCount::OnLivesChanged()
{
    // A hidden label skips the change, and OnEnable catches up when it is shown again.
    if (object().activeInHierarchy() && !HasInfiniteLife())
        SetTargetValue(playerData().livesToPlay, false, kCountTime);
}

} // namespace Vexlo
