#pragma once

#include "core/config/config_slot.h"

namespace Vexlo
{

struct BoosterConfig;
struct DailyRewardConfig;
struct GameplayDebugConfig;
struct GameplayItemPrefabConfig;
struct GamePlayConfig;
struct HomeConfig;
struct LevelConfig;
struct LevelProgressRewardConfig;
struct MagicPouchConfig;
struct MapUnlockConfig;
struct PiggyBankConfig;
struct PrefabConfig;
struct RatingConfig;
struct SoundConfig;
struct StarProgressRewardConfig;
struct ThemeConfig;
struct TreasureHuntProgressConfig;

// The root of all shipped tuning. The parts are only declared here, so that a change to one rebuilds just its users.
struct GameConfig
{
    ConfigSlot<GamePlayConfig> gamePlayConfig;
    ConfigSlot<GameplayItemPrefabConfig> itemPrefabConfig;
    ConfigSlot<LevelConfig> levelConfig;
    ConfigSlot<ThemeConfig> themeConfig;
    ConfigSlot<PrefabConfig> prefabConfig;
    ConfigSlot<HomeConfig> homeConfig;
    ConfigSlot<MapUnlockConfig> mapUnlockConfig;
    ConfigSlot<SoundConfig> soundConfig;
    ConfigSlot<BoosterConfig> boosterConfig;
    ConfigSlot<MagicPouchConfig> magicPouchConfig;
    ConfigSlot<RatingConfig> ratingConfig;
    ConfigSlot<DailyRewardConfig> dailyRewardConfig;
    ConfigSlot<TreasureHuntProgressConfig> treasureHuntProgressConfig;
    ConfigSlot<StarProgressRewardConfig> starProgressRewardConfig;
    ConfigSlot<LevelProgressRewardConfig> levelProgressRewardConfig;
    ConfigSlot<GameplayDebugConfig> gameplayDebugConfig;
    ConfigSlot<PiggyBankConfig> piggyBankConfig;

    // Reads every part from assets/config/. Throws an error that names the file and the field.
    static GameConfig Load();
};

} // namespace Vexlo
