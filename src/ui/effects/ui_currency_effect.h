#pragma once

#include "ui/effects/effect_group.h"

namespace Vexlo
{

// Sits beside a reward, and starts the flight of its coins from there.
class UICurrencyEffect final : public _BaseBehaviour
{
public:
    Ref<SceneObject> startPos;
    Ref<SceneObject> goldEndPos;
    Signal<> onFinishEffect;

    // For coins that are credited already. Does nothing without a `goldEndPos`.
    void PlayEffectOnly(EffectType type);
    void PlayEffect(EffectType type, int amount);
    // The home tab's coin button becomes the target, unless there is one.
    void PlayEffectToTabHomeCurrency(EffectType type);

private:
    std::function<void()> Finisher();
};

} // namespace Vexlo
