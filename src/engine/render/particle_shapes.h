#pragma once

#include "engine/render/texture.h"

namespace Engine
{

enum class ParticleShape
{
    Glow,    // a soft dot
    Disc,    // a crisp dot
    Ring,    // a shock wave
    Sparkle, // four thin points
    Star,    // five plump points
    Paper,   // a scrap of confetti
    Puff,    // a shaded ball of smoke
    Bolt,    // a flash of lightning
    Chevron, // an arrowhead that points up
};

// A white picture of the shape that fills the whole texture, to be tinted.
const TexturePtr& ParticleTexture(ParticleShape shape);

} // namespace Engine
