#pragma once

#include "core/prelude.h"

namespace Vexlo::LogHelper
{

// Three lines: the label, then x, then y.
void Log(float x, float y, std::string_view label);
void Log(const Vec2& v, std::string_view label);

// These only give the text: "(1, 2)".
std::string Log(const Vec2& v);
std::string Log(const Vec3& v);

} // namespace Vexlo::LogHelper
