#include "tools/levels/bake/curve_shapes.h"

#include "engine/mesh/mesh_path.h"
#include "tools/levels/bake/placed_item.h"

namespace Vexlo
{

namespace
{
using Slots = std::vector<Slot>;

constexpr float kBendRoom = 1.15f;  // turning items on a curve need more room, as their inner corners close in
constexpr float kSpiralStep = 15.f; // degrees between the points that a spiral is drawn through

bool AnyTurns(const Kinds& kinds)
{
    return std::ranges::any_of(kinds, [](const ItemKind* kind) { return TurnsWithShape(*kind); });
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

// The line that keeps `aside` to the right of the curve.
std::vector<Vec2> Beside(const std::vector<PathPoint>& curve, float aside, bool isClosed)
{
    std::vector<Vec2> line;
    for (size_t i = 0; i < curve.size(); ++i)
    {
        const size_t before = i > 0 ? i - 1 : isClosed ? curve.size() - 2 : 0;
        const size_t after = i + 1 < curve.size() ? i + 1 : isClosed ? 1 : i;
        const Vec2 along = Normalized(Vec2(curve[after].position - curve[before].position));
        line.push_back(Vec2(curve[i].position) + Vec2(along.y, -along.x) * aside);
    }
    return line;
}

// Lanes side by side along a smooth curve through the points.
Slots Curve(const Piece& piece, const Kinds& kinds, const std::vector<PathPoint>& points)
{
    const bool isClosed = points.front().position == points.back().position;
    const std::vector<PathPoint> curve = MeshPath::Smooth(std::span(points).first(points.size() - isClosed), isClosed);
    const Vec2 pitch = Pitch(piece, kinds);
    const bool isTurning = AnyTurns(kinds);
    const float room = isTurning ? kBendRoom : 1.f;
    const int lanes = piece.bands.value_or(piece.by == Pattern::Band ? static_cast<int>(kinds.size()) : 1);

    Slots slots;
    for (int lane = 0; lane < lanes; ++lane)
    {
        const float aside =
            (static_cast<float>(lane) - static_cast<float>(lanes - 1) / 2.f) * std::max(pitch.x, pitch.y) * room;
        // Long things lie across the curve, like sleepers.
        AddLane(slots, Beside(curve, aside, isClosed), lane, std::min(pitch.x, pitch.y) * room,
                IsLong(pitch.y, pitch.x) ? 90.f : 0.f);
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
} // namespace

Slots RingSlots(const Piece& piece, const Kinds& kinds)
{
    const bool isByBand = piece.by == Pattern::Band;
    const size_t bandCount = std::max(isByBand ? kinds.size() : 1, piece.stack.values.size());
    Slots slots;
    float edge = 0.f;
    for (int band = 0; band < piece.bands.value_or(static_cast<int>(bandCount)); ++band)
    {
        const Kinds own = isByBand ? Kinds{kinds[band % kinds.size()]} : kinds;
        const bool isTurning = AnyTurns(own);
        const Vec2 pitch = Pitch(piece, own);
        // Long things point outwards.
        const Vec2 room(std::min(pitch.x, pitch.y), std::max(pitch.x, pitch.y));
        const float radius = band == 0 ? *piece.rings : edge + room.y / 2.f;
        if (radius < room.y / 2.f)
            slots.emplace_back();
        else
            AddRing(slots, piece, band, radius, room, isTurning, IsLong(pitch.x, pitch.y) ? 90.f : 0.f);
        edge = radius == 0.f ? RoundPitch(piece, own) / 2.f
                             : std::hypot(radius + room.y / 2.f, isTurning ? room.x / 2.f : 0.f);
    }
    return slots;
}

Slots SpiralSlots(const Piece& piece, const Kinds& kinds)
{
    return Curve(piece, kinds, SpiralPoints(piece.spiral.value()));
}

Slots PathSlots(const Piece& piece, const Kinds& kinds)
{
    return Curve(piece, kinds, PathPoints(piece.path));
}

} // namespace Vexlo
