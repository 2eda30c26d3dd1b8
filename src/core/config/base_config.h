#pragma once

#include "core/registry/accessors.h"
#include "core/registry/named_values.h"

namespace Vexlo
{

// The base of the configurations that want the named values and the accessors of the behaviours.
struct BaseConfig : NamedValues
{};

} // namespace Vexlo
