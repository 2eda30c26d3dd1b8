#pragma once

#include <array>
#include <string_view>

namespace Platform
{

enum class CrashKind
{
    AccessViolation,
    FatalError,
    Abort,
    PureVirtualFunction,
    RuntimeAbort,
};

inline constexpr std::array<std::string_view, 5> kCrashKindNames = {"AccessViolation", "FatalError", "Abort",
                                                                    "PureVirtualFunction", "RuntimeAbort"};

// Ends the process as that fault would, for trying out crash reports.
[[noreturn]] void ForceCrash(CrashKind kind);

} // namespace Platform
