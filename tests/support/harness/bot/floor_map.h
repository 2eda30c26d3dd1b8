#pragma once

#include "core/prelude.h"
#include "engine/math/shapes.h"

#include <span>

namespace Vexlo
{

// Seen from above.
inline Vec2 OnFloor(const Vec3& point)
{
    return {point.x, point.z};
}

// A round place to keep the middle of the hole out of.
struct Hazard
{
    Vec2 center;
    float radius;
};

// How far the point lies inside the deepest of the hazards; zero where it is clear of them all.
float Intrusion(const Vec2& point, std::span<const Hazard> hazards);

// The island as a coarse grid, and the ways across it from one place.
class FloorMap
{
public:
    // From the colliders below the object: floor where there is ground and no wall or water.
    explicit FloorMap(const SceneObject& ground);

    int cellCount() const { return static_cast<int>(m_IsFloor.size()); }
    // For a point off the grid, the nearest cell on it.
    int CellAt(const Vec2& point) const;
    bool IsFloor(const Vec2& point) const;

    // The ways for a hole whose middle keeps that far from walls and water: never into the hazards, and where it can,
    // only where it fits.
    void FindWaysFrom(const Vec2& start, float radius, std::span<const Hazard> hazards);
    // These two go by the ways last found. A way through a wall, or where the hole does not fit, counts as very long;
    // a goal that no way reaches outside the hazards is infinitely far.
    float WayLength(const Vec2& goal) const;
    // The farthest point of the way to the goal that can be headed for in a straight line.
    Vec2 Waypoint(const Vec2& from, const Vec2& goal) const;

private:
    Vec2 CenterOf(int cell) const;
    void Paint(const Bounds& bounds, bool isFloor);
    std::optional<Vec2> PlaceIn(int cell, float radius) const;
    void SetCosts(float radius, std::span<const Hazard> hazards);
    bool IsClear(const Vec2& from, const Vec2& to) const;

    Vec2 m_Origin{0.f};
    Vec2Int m_Size{1, 1};
    std::vector<bool> m_IsFloor;
    std::vector<Rect> m_Obstacles;
    std::vector<float> m_Cost;
    std::vector<Vec2> m_Place; // where the hole's middle can be in each cell
    std::vector<float> m_Length;
    std::vector<int> m_CameFrom;
};

} // namespace Vexlo
