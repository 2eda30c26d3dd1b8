/*
 * Makes tweens for canvas components by pairing a getter and a setter with a straight curve. The
 * lambdas hold plain references to the component, and the same component is passed as the tween's
 * owner. Both are looked up when the tween is made, while the start value is read only when it
 * begins.
 */
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/tween/curves.h"
#include "engine/tween/tween.h"

namespace Engine
{
namespace
{

template <class T>
TweenProperty NumberOf(T& target, float (T::*get)() const, void (T::*set)(float))
{
    return {[&target, get] { return (target.*get)(); },
            [&target, set](TweenValue value) { (target.*set)(value.AsFloat()); }};
}

// One axis only, so that another tween may move the other.
TweenProperty AnchoredAxisOf(RectTransform& rect, float Vec2::* axis)
{
    const auto set = [&rect, axis](TweenValue value) {
        // The whole position is read afresh at each step; a copy kept from the start would undo
        // what another tween did to the other axis.
        Vec2 position = rect.anchoredPosition();
        position.*axis = value.AsFloat();
        rect.SetAnchoredPosition(position);
    };
    return {[&rect, axis] { return rect.anchoredPosition().*axis; }, set};
}

} // namespace

Tween Tween::AnchoredMove(TweenTarget target, Vec2 to, float seconds)
{
    // The owner is the `RectTransform` found here, not the object given as target.
    RectTransform& rect = target.object.Require<RectTransform>();
    const auto set = [&rect](TweenValue value) { rect.SetAnchoredPosition(value.AsVec2()); };
    return {rect, {[&rect] { return rect.anchoredPosition(); }, set}, Curves::Straight(to), seconds};
}

Tween Tween::AnchoredMoveX(TweenTarget target, float to, float seconds)
{
    RectTransform& rect = target.object.Require<RectTransform>();
    return {rect, AnchoredAxisOf(rect, &Vec2::x), Curves::Straight(to), seconds};
}

Tween Tween::AnchoredMoveY(TweenTarget target, float to, float seconds)
{
    RectTransform& rect = target.object.Require<RectTransform>();
    // The y value travels as a single number too: `to` fills all four places, and the setter reads
    // back the first.
    return {rect, AnchoredAxisOf(rect, &Vec2::y), Curves::Straight(to), seconds};
}

Tween Tween::Fade(const Ref<CanvasGroup>& group, float alpha, float seconds)
{
    // The group is dereferenced at once, so the handle must already point to one.
    return {group, NumberOf(*group, &CanvasGroup::alpha, &CanvasGroup::SetAlpha), Curves::Straight(alpha), seconds};
}

Tween Tween::Fade(const Ref<Graphic>& graphic, float alpha, float seconds)
{
    return {graphic, NumberOf(*graphic, &Graphic::alpha, &Graphic::SetAlpha), Curves::Straight(alpha), seconds};
}

Tween Tween::Tint(const Ref<Graphic>& graphic, Color to, float seconds)
{
    Graphic& target = *graphic;
    // All four channels move together, alpha included: halfway from (1, 1, 1, 1) to (1, 0, 0, 0)
    // the colour is (1, 0.5, 0.5, 0.5).
    const auto set = [&target](TweenValue value) { target.SetColor(value.AsColor()); };
    return {graphic, {[&target] { return target.color(); }, set}, Curves::Straight(to), seconds};
}

Tween Tween::Fill(const Ref<Image>& image, float amount, float seconds)
{
    // Nothing here clamps the amount, so an ease that overshoots hands the setter values beyond
    // it.
    return {image, NumberOf(*image, &Image::fillAmount, &Image::SetFillAmount), Curves::Straight(amount), seconds};
}

} // namespace Engine
