/*
 * Stores painted cells in an ordered map and works out sprites on demand: a tile is handed the
 * whole map, so its look can depend on its neighbours.
 */
#include "tools/levels/map/tilemap.h"

namespace Vexlo
{

void Tile::GetTileData(const Vec2Int&, const Tilemap&, TileData& tileData) const
{
    tileData = {m_Sprite};
}

// A null tile clears the cell, so m_Tiles never holds a null.
void Tilemap::SetTile(const Vec2Int& cell, std::shared_ptr<const Tile> tile)
{
    if (tile)
        m_Tiles[{cell.x, cell.y}] = std::move(tile);
    else
        m_Tiles.erase({cell.x, cell.y});
}

std::string Tilemap::GetSprite(const Vec2Int& cell) const
{
    TileData data;
    if (const auto found = m_Tiles.find({cell.x, cell.y}); found != m_Tiles.end())
        found->second->GetTileData(cell, *this, data);
    return data.sprite;
}

// The order comes from the keys of m_Tiles, which sort by x and then by y.
std::vector<Vec2Int> Tilemap::PaintedCells() const
{
    std::vector<Vec2Int> cells;
    for (const auto& [cell, tile] : m_Tiles)
        cells.emplace_back(cell.first, cell.second);
    return cells;
}

} // namespace Vexlo
