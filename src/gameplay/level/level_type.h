#pragma once

#include "engine/records/record.h"

namespace Vexlo
{

// A Coin level is a break: it is won when its time runs out.
enum class LevelType
{
    Normal,
    Coin
};
ENUM_NAMES(LevelType, Normal, Coin)

enum class LoseReason
{
    None,
    TimeUp,
    Boom
};
ENUM_NAMES(LoseReason, None, TimeUp, Boom)

} // namespace Vexlo
