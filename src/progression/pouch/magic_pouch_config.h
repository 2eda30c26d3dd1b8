#pragma once

#include "engine/math/math.h"
#include "engine/records/record.h"

#include <memory>
#include <string>
#include <vector>

namespace Vexlo
{

struct ItemDefinition;

enum class MagicPouchBoosterType
{
    None,
    Chrono,
    Lightning
};
ENUM_NAMES(MagicPouchBoosterType, None, Chrono, Lightning)

// One kind of pickup, and the payload of ON_BOOSTER_COLLECTED.
struct MagicPouchBooster
{
    MagicPouchBoosterType type = MagicPouchBoosterType::None;
    float effectValue = 0.f;
    std::string itemId;
    RECORD(MagicPouchBooster, type, effectValue, itemId)

    std::shared_ptr<ItemDefinition> itemDefinition; // That of `itemId`, found when the configuration is loaded.

    // Whole seconds for a clock, whole experience points for a lightning bolt.
    int wholeEffect() const { return static_cast<int>(std::floor(effectValue)); }
};

struct CollectBoosterEventData
{
    MagicPouchBooster boosterConfig;
};

// The payload of SPAWN_BOOSTER_ITEM.
struct SpawnBoosterEventData
{
    int countWinStreak = 0; // How many pickups of each kind.
    Engine::Vec3 posStartSpawn{0.f};
};

// assets/config/pouch.json explains each value.
struct MagicPouchConfig
{
    int levelUnlock = 19;
    float maxDistanceFromHole = 50.f;
    std::vector<MagicPouchBooster> boosters;
    RECORD(MagicPouchConfig, levelUnlock, maxDistanceFromHole, boosters)
};

} // namespace Vexlo
