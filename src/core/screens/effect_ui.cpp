/*
 * Shows or hides an object through the transition component that matches, or switches it directly
 * when there is none. `Play` starts a fade or a slide under an id made for the object and the kind
 * of action, and `Finish` switches a hidden object off and reports. An instant transition goes
 * straight to `Finish`.
 */
#include "core/screens/effect_ui.h"

#include "core/helpers/rect_transform_extension.h"
#include "core/helpers/ui_extension.h"
#include "engine/canvas/canvas_group.h"

namespace Vexlo
{

void EffectUI::DoShowHide(SceneObject& target, bool isShow, std::function<void(bool)> onDone)
{
    if (EffectUI* transition = Find(target, isShow ? ActionType::SHOW : ActionType::HIDE))
    {
        transition->onDone = std::move(onDone);
        return transition->Play();
    }
    target.SetActive(isShow);
    if (onDone)
        onDone(isShow);
}

void EffectUI::CancelHide(SceneObject& target)
{
    const EffectUI* hide = Find(target, ActionType::HIDE);
    // With no hide running there is nothing to put back, so a finished hide is left as it is.
    if (!hide || Tween::Kill(hide->TweenId()) == 0)
        return;
    if (hide->effect == EffectType::GROUP_CANVAS_FADE)
        target.Require<CanvasGroup>().SetAlpha(1.f);
    else
        RectTransformExtension::SetAnchoredPositionX(target.Require<RectTransform>(), 0.f);
}

void EffectUI::TestEffect()
{
    onDone = nullptr;
    Play();
}

EffectUI* EffectUI::Find(const SceneObject& target, ActionType action)
{
    EffectUI* last = nullptr;
    for (EffectUI* transition : target.GetAll<EffectUI>())
        if (transition->action == action)
            last = transition;
    return last;
}

std::string EffectUI::TweenId() const
{
    return UIExtension::GetTweenId(object(), isShow() ? "EffectUI_SHOW" : "EffectUI_HIDE");
}

void EffectUI::Play()
{
    // A hide that moves or fades must be visible while it plays; an instant one need not be
    // switched on first.
    if (isShow() || effect != EffectType::INSTANTLY)
        object().SetActive(true);
    if (effect == EffectType::INSTANTLY)
        return Finish();

    Tween::Kill(TweenId());
    Tween motion = effect == EffectType::GROUP_CANVAS_FADE ? StartFade() : StartSlide();
    Sequence(this).Id(TweenId()).Join(motion.SetEase(ease)).OnComplete([this] { Finish(); });
}

Tween EffectUI::StartFade()
{
    // The explicit start makes a replay begin at the full or zero alpha, wherever an earlier run
    // stopped.
    return Tween::Fade(object().Require<CanvasGroup>(), isShow() ? 1.f : 0.f, time).From(isShow() ? 0.f : 1.f);
}

Tween EffectUI::StartSlide()
{
    RectTransform& rect = object().Require<RectTransform>();
    // Read before the anchors meet in the centre. From then on the size delta is the whole size,
    // so a stretched object keeps its dimensions.
    const Vec2 size = rect.size();
    rect.SetAnchor(Vec2(0.5f));
    rect.SetSizeDelta(size);
    // At a width of 1080, a show runs from 1080 to 0 and a hide from 0 to -1080.
    return Tween::AnchoredMoveX(rect, isShow() ? 0.f : -size.x, time).From(isShow() ? size.x : 0.f);
}

void EffectUI::Finish()
{
    // A copy, as the callback may start this transition again.
    const std::function<void(bool)> report = onDone;
    // Comes before the report, so that a callback which shows the object again has the last word.
    if (!isShow())
        object().SetActive(false);
    if (report)
        report(isShow());
}

} // namespace Vexlo
