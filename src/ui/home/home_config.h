#pragma once

#include "engine/records/record.h"

namespace Vexlo
{

// The home screen's tuning, from config/home.json. It has no fields yet, and nothing reads it.
struct HomeConfig
{
    RECORD(HomeConfig)
};

} // namespace Vexlo
