#include "tools/levels/bake/island.h"

#include "gameplay/ground/island_shape.h"
#include "tools/levels/bake/level_source.h"

namespace Vexlo
{

namespace
{
constexpr char kWater = ' ';
constexpr char kAnyMark = '*';
constexpr float kShoreMargin = 0.02f; // world units between an item and the border
constexpr int kProbes = 8;
constexpr float kFinestSquare = 0.01f; // world units: how near the answer comes to the true edge of the reach

// Takes away the land that can be reached from the cell.
void Flood(Tilemap& land, const Vec2Int& cell)
{
    if (!land.HasTile(cell))
        return;
    land.SetTile(cell, nullptr);
    for (const Vec2Int& step : {Vec2Int(1, 0), Vec2Int(-1, 0), Vec2Int(0, 1), Vec2Int(0, -1)})
        Flood(land, cell + step);
}
} // namespace

Island::Island(const std::vector<std::string>& rows, MapEditor emptyEditor) : m_Editor(std::move(emptyEditor))
{
    Vec2Int size(0, rows.size());
    for (const std::string& row : rows)
        size.x = std::max(size.x, static_cast<int>(row.size()));
    m_TopLeft = {-size.x / 2, (size.y - 1) / 2};
    m_Center =
        (Tilemap::CellCenter(m_TopLeft) + Tilemap::CellCenter(m_TopLeft + Vec2Int(size.x - 1, 1 - size.y))) / 2.f;

    for (int row = 0; row < size.y; ++row)
        for (int column = 0; column < std::ssize(rows[row]); ++column)
            if (rows[row][column] != kWater)
                m_Cells.emplace_back(rows[row][column], m_TopLeft + Vec2Int(column, -row));
    for (const auto& [mark, cell] : m_Cells)
        m_Editor.tilemap.SetTile(cell, m_Editor.ruleTile);
    RequireBuildable();
}

void Island::RequireBuildable() const
{
    if (Marked(kStartMark).size() != 1)
        throw LevelFault("the map needs exactly one @, where the hole starts");
    for (const auto& [mark, cell] : m_Cells)
        if (m_Editor.tilemap.GetSprite(cell).empty())
            throw LevelFault(fmt::format("the land is too narrow in row {}, column {} of the map",
                                         m_TopLeft.y - cell.y + 1, cell.x - m_TopLeft.x + 1));

    Tilemap unreached = m_Editor.tilemap;
    Flood(unreached, Tilemap::CellAt(Start()));
    if (!unreached.PaintedCells().empty())
        throw LevelFault("part of the land cannot be reached from the start");
}

std::vector<Vec2> Island::Marked(char wanted) const
{
    std::vector<Vec2> centers;
    for (const auto& [mark, cell] : m_Cells)
        if (mark == wanted || wanted == kAnyMark)
            centers.push_back(Tilemap::CellCenter(cell));
    return centers;
}

std::vector<Vec2> Island::MarkedWithAny(std::string_view marks) const
{
    std::vector<Vec2> centers;
    for (const char mark : marks)
    {
        const std::vector<Vec2> marked = Marked(mark);
        if (marked.empty())
            throw LevelFault(fmt::format("the map has no mark '{}'", mark));
        centers.insert(centers.end(), marked.begin(), marked.end());
    }
    return centers;
}

bool Island::Holds(const PlacedItem& item) const
{
    for (int probe = 0; probe < kProbes; ++probe)
    {
        const Vec2 direction = Turned({0.f, 1.f}, 360.f * static_cast<float>(probe) / kProbes);
        if (!Contains(item.place + direction * (item.Reach(direction) + kShoreMargin)))
            return false;
    }
    return true;
}

bool Island::IsWithinReach(const Vec2& point, float bodyRadius, float reach) const
{
    // Squares round places for the body's middle, halved until one clears the border or none can. No place in a
    // square is clearer than its middle by more than the half-diagonal, since clearance changes no faster than a
    // distance.
    struct Square
    {
        Vec2 middle;
        float half;
    };
    std::vector<Square> squares{{point, reach}};
    while (!squares.empty())
    {
        const auto [middle, half] = squares.back();
        squares.pop_back();
        const float toCorner = half * std::numbers::sqrt2_v<float>;
        const float fromPoint = glm::distance(middle, point);
        const float clearance = Clearance(middle, bodyRadius + toCorner);
        if (clearance >= bodyRadius && fromPoint < reach)
            return true;
        if (fromPoint - toCorner >= reach || clearance + toCorner < bodyRadius || half < kFinestSquare)
            continue;
        for (const Vec2& quarter : {Vec2(-1.f, -1.f), Vec2(-1.f, 1.f), Vec2(1.f, -1.f), Vec2(1.f, 1.f)})
            squares.push_back({middle + quarter * (half / 2.f), half / 2.f});
    }
    return false;
}

bool Island::Contains(const Vec2& point) const
{
    const Vec2Int cell = Tilemap::CellAt(point);
    return m_Editor.tilemap.HasTile(cell) && FromBend(point, cell) >= 0.f;
}

// How far the point of the cell lies inside the rounding of an outer corner; without end when the corner is not outer.
float Island::FromBend(const Vec2& point, const Vec2Int& cell) const
{
    const Tilemap& land = m_Editor.tilemap;
    const Vec2 offset = point - Tilemap::CellCenter(cell);
    const Vec2Int side(glm::sign(offset));
    if (land.HasTile(cell + Vec2Int(side.x, 0)) || land.HasTile(cell + Vec2Int(0, side.y)))
        return std::numeric_limits<float>::infinity();
    const Vec2 intoBend = glm::max(glm::abs(offset) - (Tilemap::kCellSize / 2.f - IslandShape::kCornerRadius), 0.f);
    return IslandShape::kCornerRadius - glm::length(intoBend);
}

// How far the point lies from the border, up to `upTo`; 0 off the floor. The border runs along the water's cells,
// and round the bends of outer corners, which lie inside their own cells.
float Island::Clearance(const Vec2& point, float upTo) const
{
    if (!Contains(point))
        return 0.f;
    const Vec2Int here = Tilemap::CellAt(point);
    float clearance = std::min(upTo, FromBend(point, here));
    const int span = static_cast<int>(std::ceil(upTo / Tilemap::kCellSize));
    for (int x = -span; x <= span; ++x)
        for (int z = -span; z <= span; ++z)
        {
            const Vec2Int cell = here + Vec2Int(x, z);
            if (m_Editor.tilemap.HasTile(cell))
                continue;
            const Vec2 beyond = glm::max(glm::abs(point - Tilemap::CellCenter(cell)) - Tilemap::kCellSize / 2.f, 0.f);
            clearance = std::min(clearance, glm::length(beyond));
        }
    return clearance;
}

std::vector<std::string> DrawMap(const Tilemap& tilemap)
{
    const std::vector<Vec2Int> cells = tilemap.PaintedCells();
    if (cells.empty())
        return {};
    const auto [bottom, top] = std::ranges::minmax(cells, {}, [](const Vec2Int& cell) { return cell.y; });
    std::vector<std::string> rows(top.y - bottom.y + 1, std::string(cells.back().x - cells.front().x + 1, kWater));
    for (const Vec2Int& cell : cells)
        rows[top.y - cell.y][cell.x - cells.front().x] = '.';
    return rows;
}

} // namespace Vexlo
