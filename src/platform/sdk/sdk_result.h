#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Platform
{

// What went wrong; nothing after a success.
using SdkError = std::optional<std::string>;
using SdkCallback = std::function<void(const SdkError&)>;

} // namespace Platform
