#pragma once

#include "engine/records/record.h"

#include <array>

namespace Vexlo
{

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
