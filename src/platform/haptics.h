#pragma once

#include <optional>
#include <string_view>

namespace Platform
{

enum class HapticKind
{
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
    None,
};

// A desktop has no motor, so a haptic is only counted.
namespace Haptics
{

void Play(HapticKind kind);
std::string_view Name(HapticKind kind);

int playCount();
std::optional<HapticKind> lastPlayed();

} // namespace Haptics
} // namespace Platform
