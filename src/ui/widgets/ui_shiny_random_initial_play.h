#pragma once

#include "core/prelude.h"

namespace Engine
{
class ShineEffect;
}

namespace Vexlo
{

// Gives the shine on its object delays of its own, so that neighbours do not flash together. Add it after the shine.
class UIShinyRandomInitialPlay final : public Component
{
public:
    Ref<ShineEffect> shiny;
    Vec2 playDelayRange{0.f, 3.f}; // seconds before the first sweep
    Vec2 loopDelayRange{2.f, 3.f}; // seconds between two

    void SetDelay();

    void OnAttach() override;
};

} // namespace Vexlo
