#pragma once

#include "engine/records/record.h"
#include "tools/levels/map/tilemap.h"

namespace Vexlo
{

struct TilingRule
{
    // The cell and its eight neighbours as seen from above: '#' must be painted, '.' must be empty, '?' may be either.
    std::array<std::string, 3> neighbors{"???", "???", "???"};
    std::string sprite;
    RECORD(TilingRule, neighbors, sprite)

    void Validate() const;
};

// Shows the sprite of the first rule that fits a cell's surroundings, and nothing when none does.
class RuleTile : public Tile
{
public:
    std::vector<TilingRule> m_TilingRules;

    void GetTileData(const Vec2Int& cell, const Tilemap& tilemap, TileData& tileData) const override;
    virtual bool RuleMatches(const TilingRule& rule, const Vec2Int& cell, const Tilemap& tilemap) const;
};

struct MapTilingRule : TilingRule
{
    float rotationOffset = 0.f; // degrees about the axis that faces the viewer
};

// A painting tile that ignores its neighbours, and may be drawn turned.
class MapTile : public RuleTile
{
public:
    struct Neighbor
    {};

    std::vector<MapTilingRule> m_MapTilingRules;

    void GetTileData(const Vec2Int& cell, const Tilemap& tilemap, TileData& tileData) const override;
    bool RuleMatches(const TilingRule&, const Vec2Int&, const Tilemap&) const override { return true; }
    const MapTilingRule* GetMatchingRule(const Vec2Int& cell, const Tilemap& tilemap) const;
};

} // namespace Vexlo
