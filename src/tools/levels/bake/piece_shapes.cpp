/*
 * Turns the shape that a piece asks for into slots: places with a height, and with the band, index
 * and cell by which items can be told apart. ShapeSlots picks the builder and works round the
 * origin, while CarpetSlots fills given cells in the world. Circles, triangles, hexagons and
 * rectangles get their places from a spawn area at a spacing of 1; bands are worked out at that
 * scale, and only then are the places stretched to the pitch of the items. Pyramids and carpets
 * are put together from rectangles, whose bands they replace with their own.
 */
#include "tools/levels/bake/piece_shapes.h"

#include "tools/levels/bake/curve_shapes.h"
#include "tools/levels/map/tilemap.h"
#include "tools/levels/spawn/spawn_area.h"

namespace Vexlo
{

namespace
{
using Slots = std::vector<Slot>;

constexpr float kSamePlace = 0.05f; // in spacings
constexpr float kRoot3 = std::numbers::sqrt3_v<float>;

// The area's places, each once, at a spacing of 1.
std::vector<Vec2> UnitPlaces(SpawnArea& area, bool isBorder)
{
    // Overwrites the area's own settings, so callers pass one made for this call.
    area.spacing = 1.f;
    area.spawnType = isBorder ? SpawnTypes::Border : SpawnTypes::Full;
    std::vector<Vec2> places;
    for (const Vec3& position : area.Positions())
    {
        const Vec2 place(position.x, position.z);
        const auto isSame = [&](const Vec2& other) { return glm::distance(place, other) < kSamePlace; };
        // Only a border is searched for repeats; the places of a filled area are taken as they
        // come.
        if (!isBorder || std::ranges::none_of(places, isSame))
            places.push_back(place);
    }
    return places;
}

Slots Rectangle(const Vec2Int& size, bool isBorder, const Vec2& pitch)
{
    RectangeSpawnArea area;
    area.width = size.x;
    area.length = size.y;
    Slots slots;
    for (const Vec2& place : UnitPlaces(area, isBorder))
    {
        // With a width of 4, x = -2 becomes column 0 and x = 1 column 3. The half step added below
        // puts them at -1.5 and 1.5 pitches, which centres the row.
        const Vec2Int cell(glm::round(place + Vec2(size) / 2.f));
        const Vec2Int toEdge = glm::min(cell, size - 1 - cell);
        // Counts from the middle outwards, by the shorter side. In 5 by 3 the middle cell is 1
        // from the edge, so its band is 1 - 1 = 0, and a corner gets 1 - 0 = 1.
        const int band = isBorder ? 0 : (std::min(size.x, size.y) - 1) / 2 - std::min(toEdge.x, toEdge.y);
        slots.push_back({(place + 0.5f) * pitch, band, cell.x + cell.y, cell});
    }
    return slots;
}

// For the areas that have no rows and columns. `bandOf` is given a place at a spacing of 1.
Slots AreaSlots(SpawnArea& area, bool isBorder, float pitch, const std::function<float(const Vec2&)>& bandOf)
{
    Slots slots;
    for (const Vec2& place : UnitPlaces(area, isBorder))
        slots.push_back({place * pitch, static_cast<int>(std::lround(bandOf(place))), static_cast<int>(slots.size())});
    return slots;
}

Slots Circle(const Piece& piece, float pitch)
{
    CircleSpawnArea area;
    area.radius = *piece.circle;
    Slots slots = AreaSlots(area, piece.border, pitch, [](const Vec2& place) { return glm::length(place); });
    // A filled circle also gets the default slot, the same one that a piece without a shape
    // consists of; a border stays open.
    if (!piece.border)
        slots.emplace_back();
    return slots;
}

Slots Triangle(const Piece& piece, float pitch)
{
    TriangleSpawnArea area;
    area.sideLength = *piece.triangle;
    // Rows lie half of root 3 apart, so the drop from this height times 2 / root 3 is the row's
    // number. With a side of 6 the tip is at 1.73, and a place at y = 0 is in row 2.
    const float tip = static_cast<float>(area.sideLength) * kRoot3 / 6.f;
    const auto row = [&](const Vec2& place) { return piece.border ? 0.f : (tip - place.y) * 2.f / kRoot3; };
    Slots slots = AreaSlots(area, piece.border, pitch, row);
    // A filled triangle hangs from its tip; this puts its middle on the origin.
    for (Slot& slot : slots)
        slot.place.y += piece.border ? 0.f : (tip - kRoot3 / 3.f) * pitch;
    return slots;
}

Slots Hexagon(const Piece& piece, float pitch)
{
    HexagonSpawnArea area;
    area.radius = *piece.hexagon;
    // The second term gives 1 for both (0, 1.73) and (1.5, 0.87). Near the x axis it falls short,
    // and the first takes over: (3, 0) is in ring 2, not 1.
    const auto ring = [](const Vec2& place) {
        const Vec2 distance = glm::abs(place);
        return std::max(distance.x / 1.5f, distance.x / 3.f + distance.y / kRoot3);
    };
    // At a spacing of 1 neighbours in this lattice are root 3 apart, so the division brings them
    // to one pitch.
    return AreaSlots(area, piece.border, pitch / kRoot3, ring);
}

// Each layer is one item smaller each way, down to a single row, which makes a stepped wall.
Slots Pyramid(const Piece& piece, const Kinds& kinds)
{
    Slots slots;
    float bottom = 0.f;
    const Vec2Int base((*piece.pyramid)[0], (*piece.pyramid)[1]);
    // The first side alone sets the number of layers: 4 by 2 gives 4 by 2, 3 by 1, 2 by 1 and 1 by
    // 1, unless `bands` stops it sooner.
    for (int layer = 0; layer < piece.bands.value_or(base.x) && layer < base.x; ++layer)
    {
        for (Slot slot : Rectangle(glm::max(base - layer, 1), false, Pitch(piece, kinds)))
        {
            slot.band = layer;
            slot.bottom = bottom;
            slots.push_back(slot);
        }
        // Takes a layer to be of one kind, with the kinds in turn. With two kinds, layer 3 starts
        // at twice the first height plus the second.
        bottom += kinds[layer % kinds.size()]->height;
    }
    return slots;
}

// The digit 1 stands for the first item, 2 for the second; anything else is bare ground.
Slots Mosaic(const std::vector<std::string>& rows, const Vec2& pitch)
{
    // The longest row sets the width, and shorter ones start at the same left edge. There must be
    // at least one row, which ShapeSlots sees to.
    const Vec2 middle = (Vec2(std::ranges::max(rows, {}, &std::string::size).size(), rows.size()) - 1.f) / 2.f;
    Slots slots;
    for (int row = 0; row < std::ssize(rows); ++row)
        for (int column = 0; column < std::ssize(rows[row]); ++column)
            if (const char mark = rows[row][column]; mark >= '1' && mark <= '9')
                slots.push_back(
                    {(Vec2(column, row) - middle) * Vec2(pitch.x, -pitch.y), mark - '1', column + row, {column, row}});
    return slots;
}

// How many whole steps of the lattice lie between a place and the nearest cell that is not covered.
int StepsFromEdge(const Vec2& place, const Vec2& pitch, const Tilemap& covered)
{
    // Looks at a square that grows by one pitch each way, corners included. Half a pitch from the
    // edge gives 0, one and a half gives 1. It ends because the covered cells are finite in
    // number.
    for (int steps = 0;; ++steps)
    {
        const Vec2 reach = pitch * static_cast<float>(steps + 1);
        const Vec2Int first = Tilemap::CellAt(place - reach);
        const Vec2Int last = Tilemap::CellAt(place + reach);
        for (int x = first.x; x <= last.x; ++x)
            for (int y = first.y; y <= last.y; ++y)
                if (!covered.HasTile({x, y}))
                    return steps;
    }
}
} // namespace

std::vector<Slot> CarpetSlots(const Piece& piece, const Kinds& kinds, const std::vector<Vec2>& cellCenters)
{
    // A whole number of items to a cell, so that the lattice runs on evenly and ends alike on every side.
    const Vec2Int perCell = glm::max(Vec2Int(Tilemap::kCellSize / Pitch(piece, kinds) + 0.001f), 1);
    // Stretches the pitch to fill the cell: where 2.7 items would fit, 2 stand half a cell apart.
    const Vec2 pitch = Tilemap::kCellSize / Vec2(perCell);
    Tilemap covered;
    const auto tile = std::make_shared<Tile>();
    // All cells must be painted before the first slot is measured, or a neighbour still to come
    // would pass for an edge.
    for (const Vec2& center : cellCenters)
        covered.SetTile(Tilemap::CellAt(center), tile);

    Slots slots;
    for (const Vec2Int& cell : covered.PaintedCells())
    {
        for (Slot slot : Rectangle(perCell, false, pitch))
        {
            slot.place += Tilemap::CellCenter(cell);
            // Numbers the lattice on across cells, so that a chessboard has no seam: with 2 items
            // to a cell, cell 3 starts at column 6. The index is taken from the sum, so it has to
            // follow.
            slot.cell += cell * perCell;
            slot.index = slot.cell.x + slot.cell.y;
            slot.band = StepsFromEdge(slot.place, pitch, covered) - piece.inset;
            // Slots within the inset have a negative band. Without `bands` the limit is one above
            // the slot's own band, so it drops nothing.
            if (slot.band >= 0 && slot.band < piece.bands.value_or(slot.band + 1))
                slots.push_back(slot);
        }
    }
    return slots;
}

// The order of the tests does not matter once Piece::Validate has passed, as it allows one shape
// at most. A carpet is not tested for and would come out as a single slot.
std::vector<Slot> ShapeSlots(const Piece& piece, const Kinds& kinds)
{
    if (piece.rectangle)
        return Rectangle({(*piece.rectangle)[0], (*piece.rectangle)[1]}, piece.border, Pitch(piece, kinds));
    if (piece.circle)
        return Circle(piece, RoundPitch(piece, kinds));
    if (piece.triangle)
        return Triangle(piece, RoundPitch(piece, kinds));
    if (piece.hexagon)
        return Hexagon(piece, RoundPitch(piece, kinds));
    if (piece.pyramid)
        return Pyramid(piece, kinds);
    if (piece.rings)
        return RingSlots(piece, kinds);
    if (piece.spiral)
        return SpiralSlots(piece, kinds);
    if (!piece.path.empty())
        return PathSlots(piece, kinds);
    if (!piece.mosaic.empty())
        return Mosaic(piece.mosaic, Pitch(piece, kinds));
    return {Slot()};
}

} // namespace Vexlo
