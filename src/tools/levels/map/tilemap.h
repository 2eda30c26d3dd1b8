#pragma once

#include "core/prelude.h"
#include "gameplay/ground/island_shape.h"

namespace Vexlo
{

class Tilemap;

// What a tile shows in one cell. The tools have no pictures of tiles, so a sprite is just its name.
struct TileData
{
    std::string sprite;
    Mat4 transform{1.f};
};

// Something to paint cells with.
class Tile
{
public:
    explicit Tile(std::string sprite = {}) : m_Sprite(std::move(sprite)) {}
    virtual ~Tile() = default;

    virtual void GetTileData(const Vec2Int& cell, const Tilemap& tilemap, TileData& tileData) const;

private:
    std::string m_Sprite;
};

// A grid of painted cells lying on the ground: cell x runs along world x, and cell y along world z.
class Tilemap
{
public:
    static constexpr float kCellSize = IslandShape::kCell;

    void SetTile(const Vec2Int& cell, std::shared_ptr<const Tile> tile);
    void ClearAllTiles() { m_Tiles.clear(); }

    bool HasTile(const Vec2Int& cell) const { return m_Tiles.contains({cell.x, cell.y}); }
    // Empty for a cell that shows nothing.
    std::string GetSprite(const Vec2Int& cell) const;
    // Column by column, each from low y to high.
    std::vector<Vec2Int> PaintedCells() const;

    // World x and z.
    static Vec2 CellCenter(const Vec2Int& cell) { return (Vec2(cell) + 0.5f) * kCellSize; }
    static Vec2Int CellAt(const Vec2& point) { return Vec2Int(glm::floor(point / kCellSize)); }

private:
    std::map<std::pair<int, int>, std::shared_ptr<const Tile>> m_Tiles;
};

} // namespace Vexlo
