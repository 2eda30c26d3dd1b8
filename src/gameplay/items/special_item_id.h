#pragma once

#include "engine/records/record.h"

namespace Vexlo
{

// The kinds of object that a treasure hunt can ask for.
enum class SpecialItemID
{
    SoccerBall,
    Chair,
    Cup,
    Easel,
    Flashlight,
    Guitar,
    Kettle,
    Stove,
    Typewriter,
    Skateboard,
    ScubaMask,
    RollingPin,
    FryingPan,
    Lollipop,
    Shovel,
};
ENUM_NAMES(SpecialItemID, SoccerBall, Chair, Cup, Easel, Flashlight, Guitar, Kettle, Stove, Typewriter, Skateboard,
           ScubaMask, RollingPin, FryingPan, Lollipop, Shovel)

} // namespace Vexlo
