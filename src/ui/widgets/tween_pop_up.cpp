/*
 * Show switches the panel on, signals the gain of focus and starts a scale or a fade; Hide signals
 * the loss at once and switches the panel off only when its tween has ended. Showing and Dismiss
 * build the sequences for the two ways. Both tag them with one id made for the instance, by which
 * either way stops a tween that is still running.
 */
#include "ui/widgets/tween_pop_up.h"

#include "engine/canvas/canvas_group.h"

#include <fmt/format.h>

namespace Vexlo
{

void TweenPopUp::OnAttach()
{
    m_TweenEffectID = fmt::format("TweenEffectID_{}", instanceId());
}

SceneObject& TweenPopUp::Switched() const
{
    return (activeObject ? activeObject : tweenObject)->object();
}

void TweenPopUp::Show()
{
    if (IsShow())
        return;
    Tween::Kill(m_TweenEffectID);
    SetActiveObject(true);
    onGainFocus();
    animationType == AnimationType::Fade ? FadeIn() : ScaleUp();
}

void TweenPopUp::ScaleUp()
{
    tweenObject->object().SetLocalScale(popUpOffset ? from : Vec3(0.f));
    // With `to` at 1 there is nothing to settle back from, so a single leg takes the whole
    // duration.
    const bool overshoots = glm::distance(to, Vec3(1.f)) >= 1e-5f;
    if (overshoots && !scaleToTarget)
        ScaleUp(popUpDuration / 2.f, easePopUp, Vec3(1.f));
    else
        ScaleUp(popUpDuration, easePopUp);
}

void TweenPopUp::ScaleUp(float duration, Ease ease)
{
    Showing().Append(Tween::Scale(tweenObject, to, duration).SetEase(ease));
}

void TweenPopUp::ScaleUp(float duration, Ease ease, Vec3 restScale)
{
    // With the default popUpDuration of 0.4 the caller passes 0.2: the way up to `to` takes 0.1
    // seconds and the way back 0.2, so 0.3 in all.
    Showing()
        .Append(Tween::Scale(tweenObject, to, duration / 2.f).SetEase(ease))
        .Append(Tween::Scale(tweenObject, restScale, duration).SetEase(ease));
}

void TweenPopUp::FadeIn()
{
    Showing().Append(Tween::Fade(canvasGroup, 1.f, popUpDuration).From(0.f).SetEase(easePopUp));
}

Sequence TweenPopUp::Showing()
{
    return Sequence(this).Id(m_TweenEffectID).OnComplete([this] { onShowComplete(); });
}

void TweenPopUp::Hide()
{
    Tween::Kill(m_TweenEffectID);
    onLostFocus();
    animationType == AnimationType::Fade ? FadeOut() : ScaleDown();
}

void TweenPopUp::ScaleDown()
{
    // On an inactive panel no sequence starts, so neither the switching off nor onHideComplete
    // follows.
    if (tweenObject->object().activeInHierarchy())
        Dismiss(Tween::Scale(tweenObject, 0.f, dismissDuration));
}

void TweenPopUp::FadeOut()
{
    if (tweenObject->object().activeInHierarchy())
        Dismiss(Tween::Fade(canvasGroup, 0.f, dismissDuration));
}

void TweenPopUp::Dismiss(Tween tween)
{
    Sequence(this).Append(tween.SetEase(easeDismiss)).Id(m_TweenEffectID).OnComplete([this] { OnHideComplete(); });
}

void TweenPopUp::OnHideComplete()
{
    SetActiveObject(false);
    onHideComplete();
}

} // namespace Vexlo
