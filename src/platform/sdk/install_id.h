#pragma once

#include <string>
#include <string_view>

namespace Platform
{

// A random identifier that is made on first use and then kept in the settings store under "StandIn.<name>".
std::string InstallId(std::string_view name);

} // namespace Platform
