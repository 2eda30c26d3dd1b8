#pragma once

#include "engine/records/asset_ref.h"
#include "engine/scene/template.h"

namespace Vexlo
{

struct GameplayItemPrefabConfig;
struct ItemDefinition;
struct LevelConfigModel;
struct LevelDataSO;

struct LevelFTUEAB
{
    int level = 0;
    Engine::AssetRef<LevelConfigModel> levelConfigModel;
    RECORD(LevelFTUEAB, level, levelConfigModel)
};

// The levels in play order. Past the last one, those from `startLoopLevel` on repeat for ever.
struct LevelConfig
{
    using Models = std::vector<Engine::AssetRef<LevelConfigModel>>;
    using Levels = std::vector<Engine::AssetRef<LevelDataSO>>;

    Models levelConfigData;
    Models levelConfigDataEdited;
    Models levelConfigDataSHP;
    Models levelConfigCreative;
    Levels listLevelDatas; // The only list that is played; the others belong to the level-making tools.
    Levels listLevelDataToys;
    std::vector<LevelFTUEAB> levelFTUEAB;
    std::string _folderPath;
    int maxLevel = 0;
    int startLoopLevel = 1;
    std::shared_ptr<GameplayItemPrefabConfig> editorItemPrefabConfig;
    std::vector<int> excludedLevels = {125, 189, 235, 127, 141, 146, 207, 210, 221, 237, 245, 260, 295, 361,
                                       363, 370, 376, 383, 385, 389, 391, 411, 413, 434, 451, 460, 468, 471,
                                       473, 475, 481, 485, 491, 495, 508, 526, 529, 544, 553, 562, 570, 581};
    RECORD(LevelConfig, levelConfigData, levelConfigDataEdited, levelConfigDataSHP, levelConfigCreative, listLevelDatas,
           listLevelDataToys, levelFTUEAB, _folderPath, maxLevel, startLoopLevel, excludedLevels)

    void Validate() const;

    // The number, from 1, of the asset that is played at a player's level.
    int GetLevel(int level) const;
    // Null for an empty slot. These throw when the level has no slot or its file is malformed.
    std::shared_ptr<LevelDataSO> GetLevelDataSO(int level) const;
    // The file that is played at a player's level; empty when there is none.
    std::string GetLevelPath(int level) const;

    // Null for an unknown id. Version 0 is the normal look, and any other the reskinned.
    static std::shared_ptr<ItemDefinition> GetItemDefinition(std::string_view itemId, int version);
    static std::shared_ptr<ItemDefinition> GetItemDefinition(std::string_view itemId,
                                                             const GameplayItemPrefabConfig& items, int version);

    // For the level-making tools.
    std::shared_ptr<LevelConfigModel> GetLevelData(int level) const;
    std::shared_ptr<LevelConfigModel> GetLevelDataToys(int level) const { return GetLevelData(level); }
    std::shared_ptr<LevelConfigModel> GetLevelDataSHP(int level) const;
    std::shared_ptr<LevelDataSO> GetLevelDataToysSO(int level) const { return GetLevelDataSO(level); }
    std::shared_ptr<LevelConfigModel> GetLevelDataCreative(int level) const;
    std::shared_ptr<LevelDataSO> GetLevelDataCreativeSO(int level) const;
    std::shared_ptr<LevelConfigModel> GetFTUELevelData(int level) const;
    // Always empty: tiles come from the themes.
    Engine::Template GetMapTilePrefab(std::string_view /*tileId*/, std::string_view /*skinId*/) const { return {}; }

private:
    int CreativeNumber(int level) const;
};

} // namespace Vexlo
