/*
 * Plays a popup's show and hide as tweens under one shared id, so that killing the id stops
 * whichever is running. A show measures the panel's resting scale and pops up to it; a hide
 * shrinks the panel and only then switches the object off and reports.
 */
#include "core/screens/base_popup.h"

#include "core/helpers/ui_extension.h"
#include "core/screens/aspect_ratio_scaler.h"
#include "core/sound/sound_controller.h"

namespace Vexlo
{
namespace
{

constexpr float kSameScale = 1e-5f;

} // namespace

void BasePopup::OnCreate()
{
    m_TweenID = UIExtension::GetTweenId(object(), "Anim");
    if (btnClose)
        btnClose->onClick.Add(this, &BasePopup::OnHideClick);
}

void BasePopup::OnHideClick()
{
    soundController().PlayExitBtnAudio();
    Hide();
}

void BasePopup::PlayShowTransition()
{
    object().SetActive(true);
    SetActive(blackPanel, isShowBlackPanel);
    // Taken before `PopIn` sets the scale to 0, as this is where the pop has to end.
    const Vec3 restingScale = ResetPanelScale();
    if (isHaveAnim)
        PopIn(restingScale).OnComplete([this] { onShowDone(); });
    else
        onShowDone();
}

void BasePopup::PlayHideTransition()
{
    Tween::Kill(m_TweenID);
    if (!isHaveAnim)
        return FinishHide();
    const Tween shrink = Tween::Scale(mainPanel, 0.f, dismissDuration).SetEase(easeDismiss);
    Sequence(this).Id(m_TweenID).Append(shrink).OnComplete([this] { FinishHide(); });
}

void BasePopup::CancelHideTransition()
{
    // Only a stopped tween can have left the panel partway, so with none killed the scale is not
    // touched.
    if (Tween::Kill(m_TweenID) > 0)
        ResetPanelScale();
}

Vec3 BasePopup::ResetPanelScale()
{
    SceneObject& panel = mainPanel->object();
    // A finished hide leaves the scale at 0. Without a scaler, 1 is the resting scale.
    panel.SetLocalScale(1.f);
    if (AspectRatioScaler* scaler = panel.Get<AspectRatioScaler>())
        scaler->UpdateRect();
    return panel.localScale();
}

Sequence BasePopup::PopIn(const Vec3& restingScale)
{
    mainPanel->object().SetLocalScale(0.f);
    const auto scaleTo = [this](const Vec3& scale, float seconds) {
        return Tween::Scale(mainPanel, scale, seconds).SetEase(easePopUp);
    };
    Sequence popIn = Sequence(this).Id(m_TweenID);
    // With a duration of 0.4, a `to` of 1 gives one tween of 0.4 seconds; a `to` of 1.1 gives 0.2
    // seconds up to 1.1 and 0.2 back to rest.
    if (glm::distance(to, Vec3(1.f)) < kSameScale)
        return popIn.Append(scaleTo(restingScale, popUpDuration));
    return popIn.Append(scaleTo(to, popUpDuration / 2.f)).Append(scaleTo(restingScale, popUpDuration / 2.f));
}

void BasePopup::FinishHide()
{
    // Switched off first, so that a `Show` called from `onHideDone` is not undone.
    object().SetActive(false);
    onHideDone();
}

} // namespace Vexlo
