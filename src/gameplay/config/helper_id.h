#pragma once

#include "engine/records/record.h"

#include <array>

namespace Vexlo
{

// The four powers that the player can use during a level.
enum class HelperId
{
    None,
    Magnet,
    FrozenTime,
    ScaleUp,
    Compass
};
ENUM_NAMES(HelperId, None, Magnet, FrozenTime, ScaleUp, Compass)

inline constexpr std::array kHelperIds{HelperId::Magnet, HelperId::FrozenTime, HelperId::ScaleUp, HelperId::Compass};

} // namespace Vexlo
