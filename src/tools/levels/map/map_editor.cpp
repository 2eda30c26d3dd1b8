/*
 * Converts between painted cells and ground elements. On the way out, FindRuns gathers cells into
 * boxes, the sprite of each picks a pair, and CreateTileData adds an element to the group with the
 * pair's id. On the way in, PaintElement undoes the same shift and swap to find the cells again,
 * so those two methods must change together. Sprites are not painted back: they follow from the
 * rules of `ruleTile`.
 */
#include "tools/levels/map/map_editor.h"

#include "engine/records/asset.h"
#include "gameplay/ground/ground_element.h"

namespace Vexlo
{

using namespace OriginalLevel;

namespace
{
constexpr float kCell = Tilemap::kCellSize;

struct TilesFile
{
    std::vector<TilingRule> rules;
    std::vector<MapTilePair> pairs;
    RECORD(TilesFile, rules, pairs)
};

// The bounds are cell numbers, and both ends belong to the run.
struct Run
{
    std::string sprite;
    int minX, maxX, minY, maxY;
};

// Relies on PaintedCells going column by column, and compares a cell with the last run alone. A
// sprite that comes back after another one starts a new run, and the box of a run can cover cells
// that are not part of it.
std::vector<Run> FindRuns(const Tilemap& tilemap)
{
    std::vector<Run> runs;
    for (const Vec2Int& cell : tilemap.PaintedCells())
    {
        const std::string sprite = tilemap.GetSprite(cell);
        if (sprite.empty())
            continue;
        if (runs.empty() || runs.back().sprite != sprite)
            runs.push_back({sprite, cell.x, cell.x, cell.y, cell.y});
        Run& run = runs.back();
        MapEditor::SetMinMax(cell.x, cell.y, run.minX, run.maxX, run.minY, run.maxY);
    }
    return runs;
}
} // namespace

MapEditor MapEditor::Load()
{
    const auto file = LoadAsset<TilesFile>("levels/tiles.json");
    const auto land = std::make_shared<RuleTile>();
    land->m_TilingRules = file.rules;
    // Follows the member order: ruleTile, tilemap, mapTileConfig.
    return {land, {}, {file.pairs}};
}

GroundJsonData MapEditor::ProcessTilemap() const
{
    std::vector<GroundElements::Group> groups;
    const auto groupOf = [&](const std::string& id) {
        return std::ranges::find(groups, id, &GroundElements::Group::id);
    };
    // Pairs that share an id share one group. All groups exist before the runs are read, so
    // groupOf finds one for any pair below.
    for (const MapTilePair& pair : mapTileConfig.mapTilePairs)
        if (groupOf(pair.id) == groups.end())
            groups.push_back({pair.id, {}});

    for (const Run& run : FindRuns(tilemap))
        if (const MapTilePair* pair = GetPairFromSprite(run.sprite))
            CreateTileData(*pair, groupOf(pair->id)->elements, run.minX, run.maxX, run.minY, run.maxY);

    std::erase_if(groups, [](const GroundElements::Group& group) { return group.elements.empty(); });
    return {{}, GroundElements{std::move(groups)}};
}

void MapEditor::LoadMap(const GroundJsonData& groundJsonData)
{
    ClearMap();
    const std::vector<MapTilePair>& pairs = mapTileConfig.mapTilePairs;
    for (const GroundElements::Group& group : groundJsonData.elts.value().groups)
    {
        // An empty id is refused even if a pair has one.
        if (group.id.empty() || std::ranges::find(pairs, group.id, &MapTilePair::id) == pairs.end())
        {
            Log::Warning("No tile pair has the id '{}'", group.id);
            continue;
        }
        for (const OriginalLevel::GroundElement& element : group.elements)
            PaintElement(group.id, element);
    }
}

void MapEditor::PaintElement(std::string_view id, const OriginalLevel::GroundElement& element)
{
    // The shift that CreateTileData adds to an inner corner, worked out from a default position so
    // that it can be taken off again.
    const GroundPosition shift = id == TileId::kInnerCorner ? ProcessInvertCorner(element.r, {}) : GroundPosition();
    const Vec2 center(element.p.value().x - shift.x, element.p.value().y - shift.y);
    Vec2 size(element.s.value().x, element.s.value().y);
    if (id == TileId::kStraightEdge)
        std::swap(size.x, size.y);

    // Half the way between the centres of the outermost cells: a size of three cells gives one
    // cell to each side. Aiming at cell centres and not at edges keeps rounding from reaching a
    // neighbour. A size below one cell is clamped to 0 here and still paints one cell.
    const Vec2 toOutermostCell = glm::max(size - kCell, 0.f) / 2.f;
    const Vec2Int first = Tilemap::CellAt(center - toOutermostCell);
    const Vec2Int last = Tilemap::CellAt(center + toOutermostCell);
    for (int x = first.x; x <= last.x; ++x)
        for (int y = first.y; y <= last.y; ++y)
            tilemap.SetTile({x, y}, ruleTile);
}

// The first pair with the sprite wins, and null means that none has it. The pointer leads into
// mapTilePairs, so it must not outlive a change to that list.
const MapTilePair* MapEditor::GetPairFromSprite(std::string_view spriteName) const
{
    const auto pair = std::ranges::find(mapTileConfig.mapTilePairs, spriteName, &MapTilePair::tileSprite);
    return pair == mapTileConfig.mapTilePairs.end() ? nullptr : &*pair;
}

void MapEditor::CreateTileData(const MapTilePair& pair, Elements& dataList, int minX, int maxX, int minY, int maxY)
{
    GroundPosition position = GetCenterPos(minX, maxX, minY, maxY);
    if (pair.id == TileId::kInnerCorner)
        position = ProcessInvertCorner(pair.rotation, position);

    // Both ends count, so cells 2 to 4 make a size of three cells.
    GroundScale size{static_cast<float>(std::abs(maxX - minX) + 1) * kCell,
                     static_cast<float>(std::abs(maxY - minY) + 1) * kCell};
    if (pair.id == TileId::kStraightEdge)
        std::swap(size.x, size.y);
    dataList.push_back({position, pair.rotation, size});
}

// Cells 0 and 1 have their centres at 0.5 and 1.5 cells, so their middle is 1, the border between
// them.
GroundPosition MapEditor::GetCenterPos(int minX, int maxX, int minY, int maxY)
{
    const Vec2 center = (Tilemap::CellCenter({minX, minY}) + Tilemap::CellCenter({maxX, maxY})) / 2.f;
    return {center.x, center.y};
}

// Moves by one cell along both axes, in a direction that depends on the quarter turn. The angles
// are compared exactly, so 360 or -90 leaves the position as it is.
GroundPosition MapEditor::ProcessInvertCorner(float rotation, GroundPosition position)
{
    if (rotation == 0.f)
        return {position.x - kCell, position.y - kCell};
    if (rotation == 90.f)
        return {position.x - kCell, position.y + kCell};
    if (rotation == 180.f)
        return {position.x + kCell, position.y + kCell};
    if (rotation == 270.f)
        return {position.x + kCell, position.y - kCell};
    return position;
}

// Only widens the bounds, so they must start from a real cell, as they do in FindRuns.
void MapEditor::SetMinMax(int x, int y, int& minX, int& maxX, int& minY, int& maxY)
{
    minX = std::min(minX, x);
    maxX = std::max(maxX, x);
    minY = std::min(minY, y);
    maxY = std::max(maxY, y);
}

} // namespace Vexlo
