#pragma once

#include "tools/levels/bake/composer.h"
#include "tools/levels/spawn/spawn_preset.h"

namespace Vexlo
{

// The composer's presets as object templates, each with one group for every kind of item in it.
SpawnPresetConfig MakePresetTemplates(const Composer& composer, std::shared_ptr<const GameplayItemPrefabConfig> kinds);

} // namespace Vexlo
