#include "core/config/game_config.h"

#include "core/sound/sound_config.h"
#include "engine/records/asset.h"
#include "gameplay/config/game_play_config.h"
#include "gameplay/items/item_templates.h"
#include "progression/booster/booster_config.h"
#include "progression/pouch/magic_pouch_config.h"

namespace Vexlo
{

using Engine::LoadAsset;

GameConfig GameConfig::Load()
{
    GameConfig config;
    config.gamePlayConfig = LoadAsset<GamePlayConfig>("config/gameplay.json");
    config.itemPrefabConfig = LoadItemPrefabConfig();
    config.soundConfig = LoadAsset<SoundConfig>("config/sound.json");
    config.boosterConfig = LoadAsset<BoosterConfig>("config/boosters.json");
    config.magicPouchConfig = LoadAsset<MagicPouchConfig>("config/pouch.json");
    return config;
}

} // namespace Vexlo
