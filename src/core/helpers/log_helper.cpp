#include "core/helpers/log_helper.h"

namespace Vexlo::LogHelper
{

void Log(float x, float y, std::string_view label)
{
    Platform::Log::Info("{}", label);
    Platform::Log::Info("x: {}", x);
    Platform::Log::Info("y: {}", y);
}

void Log(const Vec2& v, std::string_view label)
{
    Log(v.x, v.y, label);
}

std::string Log(const Vec2& v)
{
    return fmt::format("({0}, {1})", v.x, v.y);
}

std::string Log(const Vec3& v)
{
    return fmt::format("({0}, {1}, {2})", v.x, v.y, v.z);
}

} // namespace Vexlo::LogHelper
