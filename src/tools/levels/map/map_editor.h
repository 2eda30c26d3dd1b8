#pragma once

#include "gameplay/level/level_files.h"
#include "tools/levels/map/map_tile_config.h"
#include "tools/levels/map/rule_tile.h"

namespace Vexlo
{

// Turns a painted tile map into the ground record of a level file, and such a record back into a painted map.
class MapEditor
{
public:
    using Elements = std::vector<OriginalLevel::GroundElement>;

    std::shared_ptr<const RuleTile> ruleTile;
    Tilemap tilemap;
    MapTileConfig mapTileConfig;

    // An empty map, with the painting rules and the pairs of levels/tiles.json.
    static MapEditor Load();

    // One element for each run of cells that show the same sprite. Empty cells do not end a run.
    OriginalLevel::GroundJsonData ProcessTilemap() const;
    // Paints the cells that the elements cover with `ruleTile`. An id that no pair bears is left out.
    void LoadMap(const OriginalLevel::GroundJsonData& groundJsonData);
    void ClearMap() { tilemap.ClearAllTiles(); }

    const MapTilePair* GetPairFromSprite(std::string_view spriteName) const;
    static void CreateTileData(const MapTilePair& pair, Elements& dataList, int minX, int maxX, int minY, int maxY);
    static OriginalLevel::GroundPosition GetCenterPos(int minX, int maxX, int minY, int maxY);
    // An inner corner's template has its pivot in the cell of water that the corner bends round.
    static OriginalLevel::GroundPosition ProcessInvertCorner(float rotation, OriginalLevel::GroundPosition position);
    static void SetMinMax(int x, int y, int& minX, int& maxX, int& minY, int& maxY);

private:
    void PaintElement(std::string_view id, const OriginalLevel::GroundElement& element);
};

} // namespace Vexlo
