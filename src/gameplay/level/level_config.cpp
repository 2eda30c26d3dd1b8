/*
 * Turns a player's level into a slot of one of the asset lists and loads what is there. Numbers
 * count from 1 and become an index only at the moment of access. GetLevel wraps levels that run
 * past listLevelDatas, CreativeNumber clamps instead, and LoadNumber throws for a number that
 * still falls outside the chosen list.
 */
#include "gameplay/level/level_config.h"

#include "core/config/game_config.h"
#include "core/registry/accessors.h"
#include "gameplay/items/gameplay_item_prefab_config.h"
#include "gameplay/level/level_config_model.h"

namespace Vexlo
{
namespace
{

template <class T>
std::shared_ptr<T> LoadNumber(const std::vector<Engine::AssetRef<T>>& list, int number)
{
    // GetLevel wraps by the length of listLevelDatas, so a shorter list can still be overrun. Zero
    // and negative levels pass through GetLevel unchanged and are refused here too.
    if (number < 1 || number > std::ssize(list))
        throw std::out_of_range(fmt::format("There is no level {} in a list of {}", number, list.size()));
    return list[number - 1].Load();
}

} // namespace

void LevelConfig::Validate() const
{
    Engine::Require(!listLevelDatas.empty(), "listLevelDatas", "must name at least one level");
    Engine::Require(startLoopLevel >= 1 && startLoopLevel <= std::ssize(listLevelDatas), "startLoopLevel",
                    "must be one of the listed levels");
}

int LevelConfig::GetLevel(int level) const
{
    const int count = static_cast<int>(listLevelDatas.size());
    if (level <= count)
        return level;
    // Must come before the modulo: a startLoopLevel of count + 1 would make the divisor zero.
    Validate();
    // With 10 levels and a loop from 4, the loop is 7 long: 11 gives 4 + 0 % 7 = 4, 17 gives 10,
    // and 18 gives 4 again.
    return startLoopLevel + (level - count - 1) % (count - startLoopLevel + 1);
}

std::shared_ptr<LevelDataSO> LevelConfig::GetLevelDataSO(int level) const
{
    return LoadNumber(listLevelDatas, GetLevel(level));
}

std::string LevelConfig::GetLevelPath(int level) const
{
    return level >= 1 ? listLevelDatas.at(GetLevel(level) - 1).path() : "";
}

std::shared_ptr<ItemDefinition> LevelConfig::GetItemDefinition(std::string_view itemId, int version)
{
    return GetItemDefinition(itemId, *config().itemPrefabConfig, version);
}

std::shared_ptr<ItemDefinition> LevelConfig::GetItemDefinition(std::string_view itemId,
                                                               const GameplayItemPrefabConfig& items, int version)
{
    return items.Find(itemId, version);
}

std::shared_ptr<LevelConfigModel> LevelConfig::GetLevelData(int level) const
{
    return LoadNumber(levelConfigDataEdited, GetLevel(level));
}

std::shared_ptr<LevelConfigModel> LevelConfig::GetLevelDataSHP(int level) const
{
    return LoadNumber(levelConfigDataSHP, GetLevel(level));
}

std::shared_ptr<LevelConfigModel> LevelConfig::GetLevelDataCreative(int level) const
{
    return LoadNumber(levelConfigCreative, CreativeNumber(level));
}

std::shared_ptr<LevelDataSO> LevelConfig::GetLevelDataCreativeSO(int level) const
{
    return LoadNumber(listLevelDatas, CreativeNumber(level));
}

std::shared_ptr<LevelConfigModel> LevelConfig::GetFTUELevelData(int level) const
{
    // The first entry for the level wins. Without one, the level is not wrapped, so a number past
    // the edited list throws.
    const auto replacement = std::ranges::find(levelFTUEAB, level, &LevelFTUEAB::level);
    if (replacement != levelFTUEAB.end())
        return replacement->levelConfigModel.Load();
    return LoadNumber(levelConfigDataEdited, level);
}

int LevelConfig::CreativeNumber(int level) const
{
    // With 5 creative levels, 0 gives 1 and 9 gives 5.
    return level <= 0 ? 1 : std::min(level, static_cast<int>(levelConfigCreative.size()));
}

} // namespace Vexlo
