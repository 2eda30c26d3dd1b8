#pragma once

// The measures that all themes share, in world units. The cells of a ground file are the floor, whose top is at
// height 0; the border stands just outside them.
namespace Vexlo::IslandShape
{

inline constexpr float kCell = 4.f;
inline constexpr float kCornerRadius = 1.5f; // of the floor at an outer corner
inline constexpr float kBorderWidth = 0.9f;
inline constexpr float kBorderHeight = 0.55f;
inline constexpr float kSeaLevel = -1.2f;

inline constexpr float kFloorThickness = 2.f; // of its collider; a thinner one lets fast items through
inline constexpr float kWallThickness = 2.f;
inline constexpr float kWallTop = 30.f; // the unseen wall reaches above the tallest tower

} // namespace Vexlo::IslandShape
