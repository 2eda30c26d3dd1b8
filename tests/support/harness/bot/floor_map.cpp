#include "support/harness/bot/floor_map.h"

#include "engine/physics/collider.h"
#include "gameplay/hole/game_layers.h"

#include <queue>

namespace Vexlo
{
namespace
{

constexpr float kCellSize = 2.f; // units; half a ground tile
// What a unit of the way costs, where open floor costs 1. Cells off the floor, or where the hole does not fit, are dear
// but not shut, as a cell that a wall only clips may still hold items. A hazard shuts a cell, as the hole is steered
// round it.
constexpr float kOffFloorCost = 100.f;

// From the nearest point of the rectangle; zero inside it.
Vec2 Off(const Rect& rect, const Vec2& point)
{
    return point - glm::clamp(point, rect.min, rect.max);
}

} // namespace

float Intrusion(const Vec2& point, std::span<const Hazard> hazards)
{
    float deepest = 0.f;
    for (const Hazard& hazard : hazards)
        deepest = std::max(deepest, hazard.radius - glm::distance(point, hazard.center));
    return deepest;
}

FloorMap::FloorMap(const SceneObject& ground)
{
    std::vector<Bounds> floors;
    std::vector<Bounds> obstacles;
    Bounds all = Bounds::Nothing();
    for (const Collider* collider : ground.GetAllInChildren<Collider>())
    {
        const int layer = collider->object().layer();
        if (layer == GameLayers::Ground() && !collider->isTrigger())
            all.Include(floors.emplace_back(collider->bounds()));
        else if (layer == GameLayers::Wall() || layer == GameLayers::Water())
            obstacles.push_back(collider->bounds());
    }
    if (floors.empty())
        throw std::runtime_error("The level has no floor");

    m_Origin = OnFloor(all.min);
    m_Size = glm::max(Vec2Int(glm::round(OnFloor(all.size()) / kCellSize)), 1);
    m_IsFloor.assign(m_Size.x * m_Size.y, false);
    for (const Bounds& floor : floors)
        Paint(floor, true);
    for (const Bounds& obstacle : obstacles)
    {
        Paint(obstacle, false);
        m_Obstacles.push_back({OnFloor(obstacle.min), OnFloor(obstacle.max)});
    }
}

void FloorMap::Paint(const Bounds& bounds, bool isFloor)
{
    const Rect area{OnFloor(bounds.min), OnFloor(bounds.max)};
    for (int cell = 0; cell < cellCount(); ++cell)
        if (area.Contains(CenterOf(cell)))
            m_IsFloor[cell] = isFloor;
}

int FloorMap::CellAt(const Vec2& point) const
{
    const Vec2Int cell = glm::clamp(Vec2Int((point - m_Origin) / kCellSize), Vec2Int(0), m_Size - 1);
    return cell.y * m_Size.x + cell.x;
}

bool FloorMap::IsFloor(const Vec2& point) const
{
    return Rect{m_Origin, m_Origin + Vec2(m_Size) * kCellSize}.Contains(point) && m_IsFloor[CellAt(point)];
}

Vec2 FloorMap::CenterOf(int cell) const
{
    return m_Origin + (Vec2(cell % m_Size.x, cell / m_Size.x) + 0.5f) * kCellSize;
}

// As near the middle of the cell as walls and water let the middle of the hole come; null where they leave it no room.
std::optional<Vec2> FloorMap::PlaceIn(int cell, float radius) const
{
    Vec2 place = CenterOf(cell);
    for (const Rect& obstacle : m_Obstacles)
    {
        const Vec2 off = Off(obstacle, place);
        if (off == Vec2(0.f))
            return std::nullopt;
        if (glm::length(off) < radius)
            place += Normalized(off) * (radius - glm::length(off));
    }
    const auto isClear = [&](const Rect& obstacle) { return glm::length(Off(obstacle, place)) > 0.99f * radius; };
    return std::ranges::all_of(m_Obstacles, isClear) ? std::optional(place) : std::nullopt;
}

// The hole fits in a cell where its middle can be within half a cell of the cell's. A hazard shuts the cell where it
// covers that place, or wherever else the walls put the hole, so that no way leads where the steering will not go.
void FloorMap::SetCosts(float radius, std::span<const Hazard> hazards)
{
    m_Cost.resize(m_IsFloor.size());
    m_Place.resize(m_IsFloor.size());
    for (int cell = 0; cell < cellCount(); ++cell)
    {
        const std::optional<Vec2> place = PlaceIn(cell, radius);
        const bool fits = m_IsFloor[cell] && place && glm::distance(*place, CenterOf(cell)) <= kCellSize / 2;
        m_Place[cell] = fits ? *place : CenterOf(cell);
        if (Intrusion(place.value_or(CenterOf(cell)), hazards) > 0.f)
            m_Cost[cell] = INFINITY;
        else
            m_Cost[cell] = fits ? 1.f : kOffFloorCost;
    }
}

// A step costs what the cell that it leaves costs, so a goal is never dear for its own cell's sake.
void FloorMap::FindWaysFrom(const Vec2& start, float radius, std::span<const Hazard> hazards)
{
    SetCosts(radius, hazards);
    m_Length.assign(m_IsFloor.size(), INFINITY);
    m_CameFrom.assign(m_IsFloor.size(), -1);
    m_Cost[CellAt(start)] = 1.f;
    m_Length[CellAt(start)] = 0.f;

    using Visit = std::pair<float, int>;
    std::priority_queue<Visit, std::vector<Visit>, std::greater<>> open;
    for (open.emplace(0.f, CellAt(start)); !open.empty();)
    {
        const auto [length, cell] = open.top();
        open.pop();
        if (length > m_Length[cell])
            continue;
        const Vec2Int here(cell % m_Size.x, cell / m_Size.x);
        for (int y = std::max(here.y - 1, 0); y <= std::min(here.y + 1, m_Size.y - 1); ++y)
        {
            for (int x = std::max(here.x - 1, 0); x <= std::min(here.x + 1, m_Size.x - 1); ++x)
            {
                const int next = y * m_Size.x + x;
                const float stride = x != here.x && y != here.y ? std::numbers::sqrt2_v<float> : 1.f;
                const float reached = length + stride * kCellSize * m_Cost[cell];
                if (reached >= m_Length[next])
                    continue;
                m_Length[next] = reached;
                m_CameFrom[next] = cell;
                open.emplace(reached, next);
            }
        }
    }
}

float FloorMap::WayLength(const Vec2& goal) const
{
    // The grid is out by up to a cell, and near goals are better judged by the straight distance.
    return m_Length[CellAt(goal)] - 1.5f * kCellSize;
}

bool FloorMap::IsClear(const Vec2& from, const Vec2& to) const
{
    const int first = CellAt(from);
    const int last = CellAt(to);
    const float samples = std::ceil(2 * glm::distance(from, to) / kCellSize);
    for (float sample = 1.f; sample < samples; ++sample)
        if (const int cell = CellAt(Lerp(from, to, sample / samples));
            cell != first && cell != last && m_Cost[cell] > 1.f)
            return false;
    return true;
}

Vec2 FloorMap::Waypoint(const Vec2& from, const Vec2& goal) const
{
    Vec2 point = goal;
    for (int cell = m_CameFrom[CellAt(goal)]; cell >= 0 && m_CameFrom[cell] >= 0 && !IsClear(from, point);
         cell = m_CameFrom[cell])
        point = m_Place[cell];
    return point;
}

} // namespace Vexlo
