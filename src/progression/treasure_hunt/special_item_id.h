#pragma once

#include "engine/records/record.h"

#include <string>

// In a namespace of its own, as the item definitions have a shorter list of the same name.
namespace Vexlo::TreasureHunt
{

// The kinds of treasure.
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
    Car,
    Ufo,
    CakeServer,
    None
};
ENUM_NAMES(SpecialItemID, SoccerBall, Chair, Cup, Easel, Flashlight, Guitar, Kettle, Stove, Typewriter, Skateboard,
           ScubaMask, RollingPin, FryingPan, Lollipop, Shovel, Car, Ufo, CakeServer, None)

// The id under which a kind is collected and counted: "SpecialItem_Kettle".
std::string ItemIdOf(SpecialItemID kind);
// The kind that the id names once every "SpecialItem_" in it is removed; None for an id that names no treasure.
SpecialItemID KindOf(std::string_view itemId);

} // namespace Vexlo::TreasureHunt
