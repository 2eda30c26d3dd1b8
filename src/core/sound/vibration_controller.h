#pragma once

#include "core/lifecycle/controller.h"
#include "core/sound/throttle.h"
#include "platform/haptics.h"

namespace Vexlo
{

using Platform::HapticKind;

// Plays haptics, unless the game or the player has switched them off.
class VibrationController : public Controller
{
public:
    float delayInterval = 0.05f; // The least seconds between two throttled haptics; shorter blurs them into one.

    void Vibrate(HapticKind kind);
    void VibrateWithInterval(HapticKind kind);

    void OnUpdate() override;

private:
    Throttle m_Throttle;
};

} // namespace Vexlo
