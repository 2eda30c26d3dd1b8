/*
 * Fills every slot of the root configuration, mostly from JSON assets and partly from templates
 * built in code, and returns the finished record. Parts that refer to items hold only ids when
 * they are read, so a linking pass joins them to the item prefabs once all the parts involved are
 * present. Copies of the result share the same parts, because each slot holds a shared pointer.
 */
#include "core/config/game_config.h"

#include "core/config/map_unlock_config.h"
#include "core/sound/sound_config.h"
#include "engine/records/asset.h"
#include "gameplay/config/game_play_config.h"
#include "gameplay/config/prefab_config.h"
#include "gameplay/ground/theme_config.h"
#include "gameplay/helpers/base_item_director_ui.h"
#include "gameplay/hud/level_objective_vfx.h"
#include "gameplay/hud/xp_vfx.h"
#include "gameplay/items/item_templates.h"
#include "gameplay/level/level_config.h"
#include "progression/booster/booster_config.h"
#include "progression/daily_reward/daily_reward_config.h"
#include "progression/piggy_bank/piggy_bank_config.h"
#include "progression/pouch/magic_pouch_config.h"
#include "progression/rewards/chest_tiers.h"
#include "progression/treasure_hunt/treasure_hunt_progress_config.h"
#include "tools/testers/gameplay_debug_config.h"
#include "ui/home/home_config.h"
#include "ui/rating/rating_config.h"

namespace Vexlo
{

using Engine::LoadAsset;

namespace
{

// The files name items by their ids.
void LinkItems(GameConfig& config)
{
    // Each slot dereferenced from here on must be filled already, or the access throws a
    // std::logic_error naming the slot type.
    const GameplayItemPrefabConfig& items = *config.itemPrefabConfig;
    config.prefabConfig->bombPrefab = items.GetItemPrefab("Bomb");
    config.treasureHuntProgressConfig->FindItems(items);
    // Taken by reference, so that the link lands in the shared configuration and not in a copy of
    // the booster.
    for (MagicPouchBooster& pickup : config.magicPouchConfig->boosters)
        pickup.itemDefinition = items.Find(pickup.itemId);
}

} // namespace

GameConfig GameConfig::Load()
{
    GameConfig config;
    config.gamePlayConfig = LoadAsset<GamePlayConfig>("config/gameplay.json");
    config.itemPrefabConfig = LoadItemPrefabConfig();
    config.levelConfig = LoadAsset<LevelConfig>("config/levels.json");
    config.homeConfig = LoadAsset<HomeConfig>("config/home.json");
    config.mapUnlockConfig = LoadAsset<MapUnlockConfig>("config/map_unlocks.json");
    config.soundConfig = LoadAsset<SoundConfig>("config/sound.json");
    config.boosterConfig = LoadAsset<BoosterConfig>("config/boosters.json");
    config.dailyRewardConfig = LoadAsset<DailyRewardConfig>("config/daily_reward.json");
    config.magicPouchConfig = LoadAsset<MagicPouchConfig>("config/pouch.json");
    config.treasureHuntProgressConfig = LoadAsset<TreasureHuntProgressConfig>("config/treasure_hunt.json");
    // Works on the record just loaded, so it has to follow the assignment above; on an empty slot
    // it would throw.
    config.treasureHuntProgressConfig->MakeRewardViews();
    config.starProgressRewardConfig = LoadAsset<StarProgressRewardConfig>("config/star_chest.json");
    config.levelProgressRewardConfig = LoadAsset<LevelProgressRewardConfig>("config/level_chest.json");
    config.gameplayDebugConfig = LoadAsset<GameplayDebugConfig>(GameplayDebugConfig::kAssetName);
    config.piggyBankConfig = LoadAsset<PiggyBankConfig>("config/piggy_bank.json");
    // Assigned as a whole from code, without a bombPrefab. LinkItems adds that one, so this
    // assignment must come before it, or it would overwrite the link.
    config.prefabConfig = PrefabConfig{.xpVFX = XpVFXTemplate(),
                                       .levelObjectiveVfx = LevelObjectiveVfxTemplate(),
                                       .itemDirectorUI = ItemDirectorTemplate()};
    config.ratingConfig = LoadAsset<RatingConfig>("config/rating.json");
    // Needs the item, prefab, pouch and treasure hunt parts. The links are looked up once, so a
    // part that is replaced later has to be linked again.
    LinkItems(config);
    config.themeConfig = ThemeConfig::Load();
    return config;
}

} // namespace Vexlo
