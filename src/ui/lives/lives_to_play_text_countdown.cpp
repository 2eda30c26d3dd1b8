/*
 * Shows the time to the next life, or to the end of infinite life, and opens the refill popup from
 * the bar. Enabling the object and the lives event both lead to OnShow, which picks the text and
 * the state of the add mark afresh. While time is left, a looping tween keeps rewriting the label
 * from the clock.
 */
#include "ui/lives/lives_to_play_text_countdown.h"

#include "core/events/observer.h"
#include "core/helpers/ui_extension.h"
#include "core/player/player_secret.h"
#include "core/screens/ui_group.h"
#include "core/sound/sound_controller.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "platform/clock.h"
#include "ui/lives/pop_up_refill_lives.h"

namespace Vexlo
{

namespace
{

void NotifyLives()
{
    Observer::Notify(EventList::GamePlay::LIVES_TO_PLAY_CHANGE);
}

} // namespace

void LivesToPlayTextCountdown::OnAttach()
{
    txtCountdown = object().Get<Text>();
}

void LivesToPlayTextCountdown::OnCreate()
{
    // The layout has to set the button before this runs, as the handler is attached only here.
    if (btnBar)
        btnBar->onClick.Add(this, &LivesToPlayTextCountdown::BarBtnFunction);
    m_TweenID = UIExtension::GetTweenId(object(), "TextLivesToPlayCountdown");
    Observer::AddObserver(this, EventList::GamePlay::LIVES_TO_PLAY_CHANGE, &LivesToPlayTextCountdown::OnShow);
}

void LivesToPlayTextCountdown::OnDisable()
{
    Tween::Kill(m_TweenID);
}

void LivesToPlayTextCountdown::OnApplicationFocus(bool hasFocus)
{
    if (hasFocus)
        UpdateCountdownText();
}

void LivesToPlayTextCountdown::OnShow()
{
    UpdateCountdownText();
    DisplayAddIcon();
}

void LivesToPlayTextCountdown::UpdateCountdownText()
{
    if (!object().activeInHierarchy())
        return;
    // Comes before the choice below because the "Full" case starts no tween, and an old one would
    // write over its text.
    Tween::Kill(m_TweenID);
    if (LifeHelper::IsInfiniteLife())
        CountdownText(playerData().infiniteLifeTime, NotifyLives);
    else if (LifeHelper::IsMaxLife())
        txtCountdown->SetText("Full");
    else
        CountdownText(playerData().nextClaimedFreeLifeTime, {});
}

// The tween only ticks. The time is read from the clock, as the rules read it, so that the two cannot drift apart.
void LivesToPlayTextCountdown::CountdownText(std::int64_t time, std::function<void()> countdownFinished)
{
    ShowTimeUntil(time);
    const auto tick = [=, this](float) {
        if (ShowTimeUntil(time))
            return;
        // The old tween goes before the callback runs: NotifyLives leads back to OnShow, which may
        // start a new tween under the same id, and a later kill would stop that one.
        Tween::Kill(m_TweenID);
        if (countdownFinished)
            countdownFinished();
    };
    Tween::Value(this, 0.f, 1.f, 1.f, tick).SetLoops(kLoopForever).Id(m_TweenID);
}

bool LivesToPlayTextCountdown::ShowTimeUntil(std::int64_t time)
{
    // A time already past counts as zero. With 90.7 seconds left the label shows 90; with 0.4 left
    // it shows zero, but the result stays true until the last tick is gone.
    const std::int64_t ticksLeft = std::max<std::int64_t>(time - Platform::Clock::Now().ticks(), 0);
    const std::int64_t wholeSeconds = ticksLeft / Platform::TimeSpan::kTicksPerSecond;
    txtCountdown->SetText(Utilities::GetCachedCountdownTime(static_cast<float>(wholeSeconds), timeFormat));
    return ticksLeft > 0;
}

void LivesToPlayTextCountdown::DisplayAddIcon()
{
    const bool isUsable = LifeHelper::CanRefill();
    if (btnBar)
        btnBar->SetInteractable(isUsable);
    SetActive(imgAdd, isUsable);
}

void LivesToPlayTextCountdown::BarBtnFunction()
{
    soundController().PlayClickBtnAudio();
    if (LifeHelper::IsInfiniteLife())
        return;
    ui().EnqueuePopup(ui().PopUpRefillLives());
    NotifyLives();
}

} // namespace Vexlo
