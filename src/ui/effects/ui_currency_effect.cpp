/*
 * Turns a reward's start and end points into a call on the EffectGroup, and raises onFinishEffect
 * when the flight reports its first landing. Types other than gold are refused with an exception
 * before anything is credited or shown.
 */
#include "ui/effects/ui_currency_effect.h"

#include "core/sound/sound_controller.h"
#include "engine/canvas/button.h"
#include "ui/home/screen_home.h"
#include "ui/home/tab_home.h"

namespace Vexlo
{

namespace
{

void RequireGold(EffectType type)
{
    if (type != EffectType::Gold)
        throw std::out_of_range("Only gold has a currency effect");
}

} // namespace

void UICurrencyEffect::PlayEffectOnly(EffectType type)
{
    RequireGold(type);
    if (!goldEndPos)
        return;
    effect().ShowEffectOnly(type, startPos->position(), goldEndPos->position(), Finisher());
    soundController().PlaySound(config().soundConfig->coin);
}

void UICurrencyEffect::PlayEffect(EffectType type, int amount)
{
    RequireGold(type);
    effect().ShowEffect(type, amount, startPos->position(), goldEndPos->position(), Finisher());
}

void UICurrencyEffect::PlayEffectToTabHomeCurrency(EffectType type)
{
    // A target once set is kept, so later calls fly to the same place.
    if (!goldEndPos)
        goldEndPos = Pool::Get<ScreenHome>().tabHome->btnCurrency->object();
    PlayEffectOnly(type);
}

std::function<void()> UICurrencyEffect::Finisher()
{
    // The flight can outlive this object, so the callback checks its Ref before it raises the
    // signal.
    return [self = Ref(this)] {
        if (self)
            self->onFinishEffect();
    };
}

} // namespace Vexlo
