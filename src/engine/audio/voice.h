#pragma once

#include "engine/audio/instrument.h"
#include "engine/audio/notation.h"

#include <vector>

namespace Engine
{

// One note on one instrument as mono samples, its release included. `step` is the seconds per step.
std::vector<float> RenderNote(const Instrument& instrument, const Note& note, float step);

} // namespace Engine
