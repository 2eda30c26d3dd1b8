#include "platform/haptics.h"

#include "platform/run_state.h"

#include <array>

namespace Platform::Haptics
{
namespace
{

struct Motor
{
    int playCount = 0;
    std::optional<HapticKind> lastPlayed;
};

} // namespace

void Play(HapticKind kind)
{
    if (kind == HapticKind::None)
        return;
    Motor& motor = RunState<Motor>();
    ++motor.playCount;
    motor.lastPlayed = kind;
}

std::string_view Name(HapticKind kind)
{
    constexpr std::array kNames = {"Selection",    "Success",     "Warning",     "Failure",    "LightImpact",
                                   "MediumImpact", "HeavyImpact", "RigidImpact", "SoftImpact", "None"};
    return kNames.at(static_cast<std::size_t>(kind));
}

int playCount()
{
    return RunState<Motor>().playCount;
}

std::optional<HapticKind> lastPlayed()
{
    return RunState<Motor>().lastPlayed;
}

} // namespace Platform::Haptics
