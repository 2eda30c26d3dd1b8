#pragma once

#include "platform/time_span.h"

#include <string>

namespace Vexlo::StringExtensions
{

// The two largest units of a duration: "2d5h", "3h15mn" or "4mn30s".
std::string AutoConvert(Platform::TimeSpan duration);

} // namespace Vexlo::StringExtensions
