#pragma once

#include "engine/records/record.h"

namespace Vexlo
{

// The saved state of the star chest.
struct StarProgressData
{
    int progressIndex = 0;  // The current tier; it grows without bound.
    int currentProcess = 0; // Stars towards it.
    RECORD(StarProgressData, progressIndex, currentProcess)
};

} // namespace Vexlo
