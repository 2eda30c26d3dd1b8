/*
 * Plays haptics when both the game's and the player's switches allow it, directly or through a
 * throttle that OnUpdate counts down.
 */
#include "core/sound/vibration_controller.h"

#include "core/config/game.h"
#include "core/player/player_secret.h"
#include "platform/application.h"

namespace Vexlo
{

void VibrationController::Vibrate(HapticKind kind)
{
    if (!game().enableVibration || !playerData().vibrationOn)
        return;
    if (Platform::Application::isEditor())
        Log::Info("Haptic {0}", Platform::Haptics::Name(kind));
    Platform::Haptics::Play(kind);
}

void VibrationController::VibrateWithInterval(HapticKind kind)
{
    // The throttle closes even when vibration is off, because Vibrate checks the switches
    // afterwards.
    if (m_Throttle.TryPass(delayInterval))
        Vibrate(kind);
}

void VibrationController::OnUpdate()
{
    m_Throttle.CountDown(Time::deltaTime());
}

} // namespace Vexlo
