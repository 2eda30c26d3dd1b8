/*
 * Picks a cell's sprite by testing rules in order against which cells around it are painted. The
 * lookup in RuleTile calls the virtual RuleMatches, which is true for any rule in MapTile, so
 * there the first rule of each list wins: m_TilingRules gives the sprite and m_MapTilingRules the
 * turn.
 */
#include "tools/levels/map/rule_tile.h"

#include "engine/records/asset.h"

namespace Vexlo
{

// RuleMatches reads columns 0 to 2 of each row, so a shorter row would fail there.
void TilingRule::Validate() const
{
    for (const std::string& row : neighbors)
        Require(row.size() == neighbors.size(), "neighbors", "must be three rows of three");
}

void RuleTile::GetTileData(const Vec2Int& cell, const Tilemap& tilemap, TileData& tileData) const
{
    const auto rule = std::ranges::find_if(m_TilingRules, [&](auto& each) { return RuleMatches(each, cell, tilemap); });
    tileData = {rule == m_TilingRules.end() ? std::string() : rule->sprite};
}

bool RuleTile::RuleMatches(const TilingRule& rule, const Vec2Int& cell, const Tilemap& tilemap) const
{
    for (int row = 0; row < 3; ++row)
    {
        for (int column = 0; column < 3; ++column)
        {
            const char wanted = rule.neighbors[row].at(column);
            // Row 0 lies one cell up in y, so row 0, column 2 looks at (+1, +1). A character other
            // than '?' and '#' asks for an empty cell.
            if (wanted != '?' && (wanted == '#') != tilemap.HasTile(cell + Vec2Int(column - 1, 1 - row)))
                return false;
        }
    }
    return true;
}

void MapTile::GetTileData(const Vec2Int& cell, const Tilemap& tilemap, TileData& tileData) const
{
    // Must come before the turn, because it replaces the whole record and so sets the transform
    // back to identity.
    RuleTile::GetTileData(cell, tilemap, tileData);
    const MapTilingRule* rule = GetMatchingRule(cell, tilemap);
    if (rule && rule->rotationOffset != 0.f)
        tileData.transform = glm::mat4_cast(AngleAxis(rule->rotationOffset, kForward)) * tileData.transform;
}

const MapTilingRule* MapTile::GetMatchingRule(const Vec2Int& cell, const Tilemap& tilemap) const
{
    const auto rule =
        std::ranges::find_if(m_MapTilingRules, [&](auto& each) { return RuleMatches(each, cell, tilemap); });
    return rule == m_MapTilingRules.end() ? nullptr : &*rule;
}

} // namespace Vexlo
