#pragma once

#include "engine/math/shapes.h"

#include <string>
#include <vector>

namespace Vexlo
{

struct MapTileData
{
    std::string id;
    Engine::Vec2 position{0.f}; // World x and z of the centre.
    Engine::Vec2 scale{0.f};    // Local x and z.
    float rotateAngle = 0.f;    // Degrees about the up axis.

    int GetLayer() const;
};

// A parsed ground.
struct MapData
{
    std::string groupSkinId; // The theme's id.
    std::vector<MapTileData> listMapTileData;

    // The flat box round all tiles.
    Engine::Bounds ComputeBounds() const;
};

} // namespace Vexlo
