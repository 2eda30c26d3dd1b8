/*
 * Draws the timer's state: the text, the bar, the frost marks and the flying "+N". UpdateCoolDown
 * is called after each change of the time by the counting code and derives the colour and the
 * sprite from the time left. The two animations run as tweens under ids built at the bottom, so
 * that a reset or a new freeze can kill them by id. The flight is more than decoration: its last
 * callback is what adds the seconds to the timer.
 */
#include "gameplay/timer/gameplay_timer.h"

#include "core/config/game_config.h"
#include "core/helpers/ui_extension.h"
#include "core/text/string_helper.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/input/screen.h"
#include "engine/tween/tween.h"
#include "gameplay/config/game_play_config.h"

namespace Vexlo
{
namespace
{

constexpr float kMeltSeconds = 0.5f;
// The "+N" stands in the middle of the screen, then flies to the timer.
constexpr float kAddedTimeHoldSeconds = 0.5f;
// Together with the hold, the seconds count 0.5 + 0.65 = 1.15 s after the label appears.
constexpr float kAddedTimeFlightSeconds = 0.65f;

} // namespace

void GameplayTimer::UpdateCoolDown()
{
    txtCoolDown->SetText(StringHelper::ConvertTimeInSecondToString(m_CurrentTime));
    ChangeRemainingTimeState(config().gamePlayConfig->GetRemainingTimeState(m_CurrentTime, m_MaxTime));
    // The filled part is the share of the full time: 45 of 60 seconds fill 0.75 of the bar.
    imgProgress->SetFillAmount(m_CurrentTime / m_MaxTime);
}

void GameplayTimer::ChangeRemainingTimeState(RemainingTimeState newState)
{
    // Stores the new state and compares the old one with it, so colour and sprite are touched only
    // on a change, although this runs on every counted frame.
    if (std::exchange(m_CurrentRemainingTimeState, newState) == newState)
        return;
    txtCoolDown->SetColor(config().gamePlayConfig->GetTimeColorByRemainingTimeState(newState));
    switch (newState)
    {
    case RemainingTimeState::Safe:
        return imgProgress->SetSprite(spriteSafe);
    case RemainingTimeState::Warning:
        return imgProgress->SetSprite(spriteWarning);
    case RemainingTimeState::Dangerous:
        return imgProgress->SetSprite(spriteDangerous);
    // None has no look of its own; the bar keeps its sprite.
    case RemainingTimeState::None:
        return;
    }
}

// The melting tween is killed first, or its callback could hide marks that a new freeze has just
// shown. White brings back the alpha that the fade has taken away.
void GameplayTimer::SetActiveFrozenMark(bool isActive)
{
    Tween::Kill(MeltingTweenId());
    frozenMark->SetColor(kWhite);
    frozenMark2->SetColor(kWhite);
    SetActiveMarks(isActive);
    frozenMark2->rectTransform().SetAnchoredPosition(Vec2(0.f));
    frozenMark2->rectTransform().SetSizeDelta(Vec2(0.f));
}

void GameplayTimer::SetActiveMarks(bool isActive)
{
    frozenMark->object().SetActive(isActive);
    frozenMark2->object().SetActive(isActive);
}

// Both marks fade at the same time. The closing callback hides them and restores their colour,
// which leaves them ready for the next freeze.
void GameplayTimer::PlayMeltingAnimation()
{
    Sequence(this)
        .Append(Tween::Fade(frozenMark, 0.f, kMeltSeconds))
        .Join(Tween::Fade(frozenMark2, 0.f, kMeltSeconds))
        .AppendCallback([this] { SetActiveFrozenMark(false); })
        .Id(MeltingTweenId());
}

// While the object is inactive in the hierarchy, neither the label is shown nor the time added.
void GameplayTimer::PlayAddedTimeAnimation(int second, bool isAddedToOriginalLevelTime)
{
    if (!object().activeInHierarchy())
        return;
    txtAddedTime->SetText(fmt::format("+{}", second));
    StartRoutine(IEFlyAddedTime(second, isAddedToOriginalLevelTime));
}

Routine GameplayTimer::IEFlyAddedTime(int second, bool isAddedToOriginalLevelTime)
{
    // A screen that was shown in this very frame has no size yet.
    co_await NextFrame();
    SceneObject& label = txtAddedTime->object();
    // The label is placed in its parent's local space, so the middle of the screen is converted to
    // that space first.
    const Vec2 centre = label.parent()->Require<RectTransform>().ScreenToLocal(Vec2(Screen::size()) / 2.f);
    label.SetLocalPosition({centre, 0.f});
    label.SetActive(true);

    Sequence(this)
        .AppendInterval(kAddedTimeHoldSeconds)
        .Append(Tween::Move(label, txtCoolDown->object().position(), kAddedTimeFlightSeconds))
        .AppendCallback([=, this] {
            // The copied arguments are used here, after the coroutine itself has finished; hence
            // the capture by value.
            AddMoreTime(static_cast<float>(second), isAddedToOriginalLevelTime);
            txtAddedTime->object().SetActive(false);
        })
        .Id(AddedTimeTweenId());
}

// Seconds that are still in the air belong to the level they were earned in.
void GameplayTimer::DropAddedTime()
{
    // An addition can be pending in two places: in the routine that still waits for its frame, or
    // in the tween it has started. Both have to be stopped, and the label hidden, since the
    // callback that would hide it no longer runs.
    StopAllRoutines();
    Tween::Kill(AddedTimeTweenId());
    txtAddedTime->object().SetActive(false);
}

// The tween is started and killed through this one function, so the two ids cannot drift apart.
std::string GameplayTimer::MeltingTweenId() const
{
    return UIExtension::GetTweenId(object(), "melting");
}

std::string GameplayTimer::AddedTimeTweenId() const
{
    return UIExtension::GetTweenId(txtAddedTime->object(), "addedTime");
}

} // namespace Vexlo
