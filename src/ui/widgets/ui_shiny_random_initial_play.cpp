/*
 * Draws the shine's first delay and its loop delay at random when attached; with no ShineEffect on
 * the object by then, it sets nothing.
 */
#include "ui/widgets/ui_shiny_random_initial_play.h"

#include "engine/canvas/shine_effect.h"
#include "platform/random.h"

namespace Vexlo
{

void UIShinyRandomInitialPlay::OnAttach()
{
    shiny = object().Get<ShineEffect>();
    if (shiny)
        SetDelay();
}

void UIShinyRandomInitialPlay::SetDelay()
{
    shiny->initialPlayDelay = Platform::Random::Range(playDelayRange.x, playDelayRange.y);
    shiny->loopDelay = Platform::Random::Range(loopDelayRange.x, loopDelayRange.y);
}

} // namespace Vexlo
