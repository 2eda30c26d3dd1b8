#include "tools/levels/bake/piece_shapes.h"

#include "engine/mesh/mesh_path.h"
#include "tools/levels/bake/placed_item.h"
#include "tools/levels/map/tilemap.h"
#include "tools/levels/spawn/spawn_area.h"

namespace Vexlo
{

namespace
{
using Slots = std::vector<Slot>;

constexpr float kGap = 0.05f;       // between neighbours, in world units
constexpr float kLongFrom = 1.35f;  // one side over the other
constexpr float kBendRoom = 1.15f;  // turning items on a curve need more room, as their inner corners close in
constexpr float kSpiralStep = 15.f; // degrees between the points that a spiral is drawn through
constexpr float kRoot3 = std::numbers::sqrt3_v<float>;

// The room that an item takes along x and z.
Vec2 Room(const ItemKind& kind)
{
    const Vec3& size = kind.colliders.front().size;
    return (TurnsWithShape(kind) ? Vec2(size.x, size.z) : Vec2(kind.width)) + kGap;
}

Vec2 Pitch(const Piece& piece, const Kinds& kinds)
{
    Vec2 pitch(piece.spacing);
    for (const ItemKind* kind : kinds)
        pitch = glm::max(pitch, Room(*kind));
    return pitch;
}

// For shapes in which neighbours stand in any direction.
float RoundPitch(const Piece& piece, const Kinds& kinds)
{
    return std::max(piece.spacing, std::ranges::max(kinds, {}, &ItemKind::width)->width + kGap);
}

// The area's places, each once, at a spacing of 1.
std::vector<Vec2> UnitPlaces(SpawnArea& area, bool isBorder)
{
    area.spacing = 1.f;
    area.spawnType = isBorder ? SpawnTypes::Border : SpawnTypes::Full;
    std::vector<Vec2> places;
    for (const Vec3& position : area.Positions())
    {
        const Vec2 place(position.x, position.z);
        const auto isSame = [&](const Vec2& other) { return glm::distance(place, other) < kGap; };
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
        const Vec2Int cell(glm::round(place + Vec2(size) / 2.f));
        const Vec2Int toEdge = glm::min(cell, size - 1 - cell);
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
    if (!piece.border)
        slots.emplace_back();
    return slots;
}

Slots Triangle(const Piece& piece, float pitch)
{
    TriangleSpawnArea area;
    area.sideLength = *piece.triangle;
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
    const auto ring = [](const Vec2& place) {
        const Vec2 distance = glm::abs(place);
        return std::max(distance.x / 1.5f, distance.x / 3.f + distance.y / kRoot3);
    };
    return AreaSlots(area, piece.border, pitch / kRoot3, ring);
}

// Each layer is one item smaller each way, down to a single row, which makes a stepped wall.
Slots Pyramid(const Piece& piece, const Kinds& kinds)
{
    Slots slots;
    float bottom = 0.f;
    const Vec2Int base((*piece.pyramid)[0], (*piece.pyramid)[1]);
    for (int layer = 0; layer < piece.bands.value_or(base.x) && layer < base.x; ++layer)
    {
        for (Slot slot : Rectangle(glm::max(base - layer, 1), false, Pitch(piece, kinds)))
        {
            slot.band = layer;
            slot.bottom = bottom;
            slots.push_back(slot);
        }
        bottom += kinds[layer % kinds.size()]->height;
    }
    return slots;
}

// `room` is along the ring and across it.
void AddRing(Slots& slots, const Piece& piece, int band, float radius, const Vec2& room, bool isTurning, float yaw)
{
    const float fitsOn = isTurning ? std::atan2(room.x / 2.f, radius - room.y / 2.f) : std::asin(room.x / 2.f / radius);
    const float span = piece.arc.y - piece.arc.x;
    const bool isWhole = span >= 360.f;
    int steps = std::max(1, static_cast<int>(span / glm::degrees(2.f * fitsOn) + 0.01f));
    // An even number is symmetrical both ways, and lets two items take turns all the way round.
    if (isWhole && steps > 5)
        steps -= steps % 2;
    for (int i = 0; i < (isWhole ? steps : steps + 1); ++i)
    {
        const float angle = piece.arc.x + span * static_cast<float>(i) / static_cast<float>(steps);
        slots.push_back({Turned({0.f, radius}, angle), band, i, {i, band}, angle + yaw});
    }
}

// Each ring lies as close round the last as its own items allow.
Slots Rings(const Piece& piece, const Kinds& kinds)
{
    const bool isByBand = piece.by == Pattern::Band;
    const size_t bandCount = std::max(isByBand ? kinds.size() : 1, piece.stack.values.size());
    Slots slots;
    float edge = 0.f;
    for (int band = 0; band < piece.bands.value_or(static_cast<int>(bandCount)); ++band)
    {
        const Kinds own = isByBand ? Kinds{kinds[band % kinds.size()]} : kinds;
        const bool isTurning = std::ranges::any_of(own, [](const ItemKind* kind) { return TurnsWithShape(*kind); });
        const Vec2 pitch = Pitch(piece, own);
        // Long things point outwards.
        const Vec2 room(std::min(pitch.x, pitch.y), std::max(pitch.x, pitch.y));
        const float radius = band == 0 ? *piece.rings : edge + room.y / 2.f;
        if (radius < room.y / 2.f)
            slots.emplace_back();
        else
            AddRing(slots, piece, band, radius, room, isTurning, pitch.x > kLongFrom * pitch.y ? 90.f : 0.f);
        edge = radius == 0.f ? RoundPitch(piece, own) / 2.f
                             : std::hypot(radius + room.y / 2.f, isTurning ? room.x / 2.f : 0.f);
    }
    return slots;
}

// Places spread evenly from one end of the line to the other, at least `pitch` apart.
void AddLane(Slots& slots, const std::vector<Vec2>& line, int band, float pitch, float yaw)
{
    std::vector<float> reached{0.f};
    for (size_t i = 1; i < line.size(); ++i)
        reached.push_back(reached.back() + glm::distance(line[i - 1], line[i]));
    const int steps = std::max(1, static_cast<int>(reached.back() / pitch));
    const bool isClosed = glm::distance(line.front(), line.back()) < pitch;

    size_t next = 1;
    for (int i = 0; i < (isClosed ? steps : steps + 1); ++i)
    {
        const float wanted = reached.back() * static_cast<float>(i) / static_cast<float>(steps);
        while (next + 1 < line.size() && reached[next] < wanted)
            ++next;
        const Vec2 along = line[next] - line[next - 1];
        const Vec2 place = line[next - 1] + along * InverseLerp(reached[next - 1], reached[next], wanted);
        slots.push_back({place, band, i, {i, band}, glm::degrees(std::atan2(along.x, along.y)) + yaw});
    }
}

// Lanes side by side along a smooth curve through the points.
Slots Curve(const Piece& piece, const Kinds& kinds, const std::vector<PathPoint>& points)
{
    const bool isClosed = points.front().position == points.back().position;
    const std::vector<PathPoint> curve = MeshPath::Smooth(std::span(points).first(points.size() - isClosed), isClosed);
    const Vec2 pitch = Pitch(piece, kinds);
    const bool isTurning = std::ranges::any_of(kinds, [](const ItemKind* kind) { return TurnsWithShape(*kind); });
    const float room = isTurning ? kBendRoom : 1.f;
    const int lanes = piece.bands.value_or(piece.by == Pattern::Band ? static_cast<int>(kinds.size()) : 1);

    Slots slots;
    for (int lane = 0; lane < lanes; ++lane)
    {
        const float aside =
            (static_cast<float>(lane) - static_cast<float>(lanes - 1) / 2.f) * std::max(pitch.x, pitch.y) * room;
        std::vector<Vec2> line;
        for (size_t i = 0; i < curve.size(); ++i)
        {
            const size_t before = i > 0 ? i - 1 : isClosed ? curve.size() - 2 : 0;
            const size_t after = i + 1 < curve.size() ? i + 1 : isClosed ? 1 : i;
            const Vec2 along = Normalized(Vec2(curve[after].position - curve[before].position));
            line.push_back(Vec2(curve[i].position) + Vec2(along.y, -along.x) * aside);
        }
        // Long things lie across the curve, like sleepers.
        AddLane(slots, line, lane, std::min(pitch.x, pitch.y) * room, pitch.y > kLongFrom * pitch.x ? 90.f : 0.f);
    }
    return slots;
}

std::vector<PathPoint> PathPoints(const std::vector<float>& numbers)
{
    std::vector<PathPoint> points;
    for (size_t i = 0; i < numbers.size(); i += 2)
        points.push_back({{numbers[i], numbers[i + 1], 0.f}, 0.f, {}});
    return points;
}

// The first radius, the last, and the number of turns.
std::vector<PathPoint> SpiralPoints(const Vec3& spiral)
{
    const float steps = std::max(1.f, std::ceil(std::abs(spiral.z) * 360.f / kSpiralStep));
    std::vector<PathPoint> points;
    for (float i = 0.f; i <= steps; ++i)
    {
        const Vec2 point = Turned({0.f, Lerp(spiral.x, spiral.y, i / steps)}, 360.f * spiral.z * i / steps);
        points.push_back({Vec3(point, 0.f), 0.f, {}});
    }
    return points;
}

// The digit 1 stands for the first item, 2 for the second; anything else is bare ground.
Slots Mosaic(const std::vector<std::string>& rows, const Vec2& pitch)
{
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
    const Vec2 pitch = Tilemap::kCellSize / Vec2(perCell);
    Tilemap covered;
    const auto tile = std::make_shared<Tile>();
    for (const Vec2& center : cellCenters)
        covered.SetTile(Tilemap::CellAt(center), tile);

    Slots slots;
    for (const Vec2Int& cell : covered.PaintedCells())
    {
        for (Slot slot : Rectangle(perCell, false, pitch))
        {
            slot.place += Tilemap::CellCenter(cell);
            slot.cell += cell * perCell;
            slot.index = slot.cell.x + slot.cell.y;
            slot.band = StepsFromEdge(slot.place, pitch, covered) - piece.inset;
            if (slot.band >= 0 && slot.band < piece.bands.value_or(slot.band + 1))
                slots.push_back(slot);
        }
    }
    return slots;
}

bool TurnsWithShape(const ItemKind& kind)
{
    const ItemShape& shape = kind.colliders.front();
    const auto [shorter, longer] = std::minmax(shape.size.x, shape.size.z);
    return shape.type == ItemShape::Type::Box || longer > kLongFrom * shorter;
}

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
        return Rings(piece, kinds);
    if (piece.spiral)
        return Curve(piece, kinds, SpiralPoints(*piece.spiral));
    if (!piece.path.empty())
        return Curve(piece, kinds, PathPoints(piece.path));
    if (!piece.mosaic.empty())
        return Mosaic(piece.mosaic, Pitch(piece, kinds));
    return {Slot()};
}

} // namespace Vexlo
