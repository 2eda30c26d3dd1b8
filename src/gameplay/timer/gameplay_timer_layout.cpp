/*
 * Builds the timer's widgets under one box and hands them to the GameplayTimer on it, which drives
 * them from then on.
 */
#include "gameplay/timer/gameplay_timer.h"

#include "ui/kit/kit.h"

namespace Vexlo
{

GameplayTimer& BuildGameplayTimer(SceneObject& parent)
{
    using namespace Kit;
    const auto timer = Box(parent, "gameplayTimer", {380.f, 88.f}).With<GameplayTimer>();
    timer->spriteSafe = TonedSprite("fill", Tone::Green);
    timer->spriteWarning = TonedSprite("fill", Tone::Gold);
    timer->spriteDangerous = TonedSprite("fill", Tone::Red);

    const auto bar = Bar(timer, "bar", {340.f, 84.f}).At(20, 0).Named("imgProgress");
    timer->imgProgress = bar;
    // A child of the bar that fills it, with zero extra size, the same geometry
    // SetActiveFrozenMark restores. It starts hidden, as do the frozen icon and the "+N" label.
    const auto frost = Plate(bar->object(), "frozenMark2", "fill_blue", Vec2(0.f)).Fill().Off();
    // Takes over the bar's slice scale so that the frost's borders match it.
    frost->sliceScale = bar->sliceScale;
    timer->frozenMark2 = frost;

    timer->txtCoolDown = Label(timer, "txtCoolDown", "00:00", kHeading.Sized(56)).Size(240, 76).At(40, 2);
    Icon(timer, "clock", 124).Left(44, 4);
    // Sits at the clock's position and is larger, 140 against 124.
    timer->frozenMark = Icon(timer, "frozen_time", 140).Named("frozenMark").Left(44, 4).Off();
    timer->txtAddedTime = Label(timer, "txtAddedTime", "", kTitle.Sized(120).In(kLime)).Off();
    return *timer;
}

} // namespace Vexlo
