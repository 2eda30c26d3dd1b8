/*
 * Rejects an instrument whose values would break the rendering of a note.
 */
#include "engine/audio/instrument.h"

#include "engine/records/asset.h"

namespace Engine
{

void Instrument::Validate() const
{
    // SmoothRise divides by attack and release, Frequencies by bendTime.
    Require(attack > 0.f, "attack", "must be above 0");
    Require(release > 0.f, "release", "must be above 0");
    Require(bendTime > 0.f, "bendTime", "must be above 0");
    Require(noise.ratio > 0.f && noise.resonance > 0.f, "noise", "ratio and resonance must be above 0");
}

} // namespace Engine
