#pragma once

#include "gameplay/level/level_type.h"

#include <string>
#include <vector>

namespace Vexlo
{

struct LevelObjectiveData;

// An objective while the level runs.
struct LevelObjective
{
    std::string itemId;
    int number = 0; // Still to be swallowed.
    RECORD(LevelObjective, itemId, number)

    LevelObjective Clone() const { return *this; }
    LevelObjectiveData ToLevelObjectiveData() const;
    static std::vector<std::string> GetAllItemIds() { return {}; }
};

// An objective as a level asset stores it.
struct LevelObjectiveData
{
    std::string id;
    int amount = 0;
    RECORD(LevelObjectiveData, id, amount)

    LevelObjectiveData Clone() const { return *this; }
    LevelObjective ToLevelObjective() const { return {id, amount}; }
    static std::vector<std::string> GetAllItemIds() { return {}; }
};

inline LevelObjectiveData LevelObjective::ToLevelObjectiveData() const
{
    return {itemId, number};
}

// The level being played.
struct LevelData
{
    std::vector<LevelObjective> levelObjectives;
    float time = 0.f; // Seconds.
    LevelType levelType = LevelType::Normal;
    int level = 0; // The player's level, not the asset's number.
};

} // namespace Vexlo
