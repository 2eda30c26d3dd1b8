/*
 * Compares the saved count with the one last shown and launches one piece for each step between
 * them. A coroutine spaces the launches, and each piece's tween adds one to the bar when it lands.
 * A reached target, checked after a flight or a direct update, resets the bookkeeping and hands
 * over to the subclass. Stopping has to end the coroutine, the tweens and the pieces together.
 */
#include "progression/rewards/flying_progress.h"

#include "core/events/event_dispatcher.h"
#include "core/helpers/transform_extension.h"
#include "core/helpers/ui_extension.h"
#include "core/screens/ui_group.h"
#include "engine/canvas/image.h"
#include "progression/booster/group_booster_popup.h"
#include "progression/rewards/progress_reward_helper.h"
#include "progression/rewards/reward_popup.h"

namespace Vexlo
{

namespace
{

// Seconds.
constexpr float kLaunchInterval = 0.1f;
constexpr float kFadeInTime = 0.1f;
constexpr float kFlightTime = 0.5f;
constexpr float kWaitAfterLaunches = 0.3f;
constexpr float kBumpTime = 0.15f;

constexpr float kStartAlpha = 0.1f;
constexpr float kBumpScale = 1.15f;

} // namespace

void FlyingProgress::UpdateCount()
{
    // The bar stays full until the claim, after which the widget refreshes.
    if (rewardPopup().IsAwaitingClaim() || (m_Flight.isRunning() && count() == m_LastProcess))
        return;

    const int target = m_CurrentProgressModel.progress;
    const int shown = std::min(count(), target);
    const int last = std::max(m_LastProcess, 0);
    // The exchange stands first so that it runs whatever the counts are. The first refresh, or the
    // first after StartOver, skips the flight.
    if (std::exchange(m_IsInit, true) && shown > last)
    {
        // With 2 shown, 5 saved and a target of 4, two pieces fly from 2, yet 5 is remembered, so
        // that a refresh in mid-flight with the same count leaves them flying.
        CollectObject(shown - last, last, target);
        m_LastProcess = count();
        return;
    }
    StopFlight();
    UpdateProcessText(shown, target);
    m_Landed = m_LastProcess = count();
    CompleteIfReached();
}

void FlyingProgress::StartOver()
{
    StopFlight();
    m_IsInit = false;
    m_LastProcess = 0;
}

void FlyingProgress::CollectObject(int number, int start, int target)
{
    StopFlight();
    // Pieces dropped from an earlier flight count as landed: the bar jumps to `start`.
    m_Landed = start;
    UpdateProcessText(start, target);
    m_Flight = StartRoutine(IEFlight(number, target));
}

void FlyingProgress::OnDisable()
{
    EventDispatcher::UnregisterAll(this);
    // What has not landed flies again at the next refresh.
    m_LastProcess = std::min(m_LastProcess, m_Landed);
    StopFlight();
}

std::string FlyingProgress::TWEEN_COLLECT_ITEM() const
{
    return UIExtension::GetTweenId(object(), "TWEEN_COLLECT_ITEM");
}

Routine FlyingProgress::IEFlight(int number, int target)
{
    co_await Seconds(route().leadIn);
    for (int i = 0; i < number; ++i)
    {
        Launch(target);
        co_await Seconds(kLaunchInterval);
    }
    co_await Seconds(kWaitAfterLaunches);
    // The booster popup's tutorials would point through a claim. If it starts the level, the next refresh opens the
    // tier.
    while (ui().groupBoosterPopup->popupBoosterInGame->IsShow())
        co_await NextFrame();
    CompleteIfReached();
}

void FlyingProgress::Launch(int target)
{
    const Route way = route();
    const Ref<Image> flyer = ProgressRewardHelper::SpawnSpecialObject(way.flyer, *way.holder);
    flyer->SetColor(kWhite.WithAlpha(kStartAlpha));
    Sequence(this)
        .Id(TWEEN_COLLECT_ITEM())
        .Append(Tween::Tint(flyer, kWhite, kFadeInTime).SetEase(Ease::InQuint))
        .Join(Tween::Move(flyer, way.destination->position(), kFlightTime))
        .OnComplete([=, this] {
            // The piece is only hidden here; StopFlight clears it from the holder later.
            SetActive(flyer, false);
            Land(target);
        });
}

void FlyingProgress::Land(int target)
{
    UpdateProcessText(++m_Landed, target);
    Tween::Scale(route().destination, 1.f, kBumpTime).From(kBumpScale);
}

void FlyingProgress::StopFlight()
{
    // One id covers all the flying pieces of this widget, so none of them lands after the stop.
    Tween::Kill(TWEEN_COLLECT_ITEM());
    m_Flight.Stop();
    if (const Ref<SceneObject> holder = route().holder)
        TransformExtension::ClearAllChild(*holder);
}

void FlyingProgress::CompleteIfReached()
{
    if (count() < m_CurrentProgressModel.progress)
        return;
    // Reset before the handover, so that the next tier is counted from 0.
    m_LastProcess = 0;
    HandleCompleteProgress();
}

} // namespace Vexlo
