#pragma once

#include "engine/base/ref.h"

#include <string>
#include <vector>

namespace Vexlo
{

class BaseItem;

// The payload of ON_LEVEL_LOADED.
struct EventLevelLoad
{
    std::string themeId;
    std::vector<Engine::Ref<BaseItem>> items;
};

} // namespace Vexlo
