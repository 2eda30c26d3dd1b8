/*
 * Turns the player's records and the level's objectives into JSON and searches each tree for a
 * number below zero, so a record's fields are covered without being named here.
 */
#include "support/harness/count_check.h"

#include "core/player/player_secret.h"
#include "engine/records/serialize.h"
#include "gameplay/level/level_controller.h"
#include "progression/daily_reward/daily_reward_save_data.h"
#include "progression/level_chest/level_progress_data.h"
#include "progression/pouch/win_streak_data.h"
#include "progression/reward_coin/reward_coin_data.h"
#include "progression/star_chest/star_progress_data.h"
#include "progression/treasure_hunt/treasure_hunt_progress_data.h"
#include "support/harness/harness.h"

namespace Vexlo
{
namespace
{

// Goes down through arrays and objects and throws at the first negative number; zero passes. The
// elements of an array keep the array's name, while a member of an object brings its own, so {"a":
// {"b": [2, -1]}} is reported as b.
void RequireNoNegative(const Json& json, std::string_view field)
{
    if (json.IsNumber() && json.AsDouble() < 0)
        throw HarnessError(fmt::format("The count {} is {}", field, json.Dump()));
    if (json.IsArray())
        for (const Json& element : json.AsArray())
            RequireNoNegative(element, field);
    if (json.IsObject())
        for (const auto& [name, member] : json.AsObject())
            RequireNoNegative(member, name);
}

template <class Record>
void CheckIfLoaded()
{
    // A record that is not in the pool is passed over, not loaded.
    if (const Record* record = Pool::Find<Record>())
        RequireNoNegative(ToJson(*record), {});
}

} // namespace

void RequireNoNegativeCount()
{
    CheckIfLoaded<PlayerSecret>();
    CheckIfLoaded<DailyRewardSaveData>();
    CheckIfLoaded<LevelProgressData>();
    CheckIfLoaded<RewardCoinData>();
    CheckIfLoaded<StarProgressData>();
    CheckIfLoaded<TreasureHuntProgressData>();
    CheckIfLoaded<WinStreakData>();
    if (const auto* level = Pool::Find<LevelController>())
        RequireNoNegative(ToJson(level->GetLevelData().levelObjectives), {});
}

} // namespace Vexlo
