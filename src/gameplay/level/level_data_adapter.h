#pragma once

#include "gameplay/level/item_data.h"
#include "gameplay/level/map_data.h"

#include <string_view>

namespace Vexlo
{

struct GroundShapePresetParameters;

namespace OriginalLevel
{
struct GroundElements;
}

// Reads ground files and items files. An empty text gives nothing; a malformed one throws Engine::JsonError.
namespace LevelDataAdapter
{

std::optional<MapData> GetMapData(const std::string& skinId, std::string contentFile);
std::optional<MapData> GetMapData(const std::string& skinId, const GroundShapePresetParameters& preset);
void LoadElements(const OriginalLevel::GroundElements& elts, MapData& mapData);

std::optional<std::vector<ItemData>> GetAllItemData(std::string_view fileContent);

} // namespace LevelDataAdapter
} // namespace Vexlo
