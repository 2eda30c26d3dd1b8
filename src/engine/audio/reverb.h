#pragma once

#include "engine/audio/samples.h"

namespace Engine
{

// Seconds after which the room has fallen silent.
inline constexpr float kReverbTail = 2.f;

// Adds the sound of a small, soft room, `amount` times as loud as the sound itself.
void AddReverb(Samples& samples, float amount);

} // namespace Engine
