#pragma once

#include "engine/canvas/sprite.h"
#include "engine/scene/template.h"

namespace Vexlo
{

// Ties a tile of the tile-map tool to the ground tile that it stands for.
struct MapTilePair
{
    std::string id;
    Engine::Sprite tileSprite;
    Engine::Template groundElement;
    float rotation = 0.f; // Degrees.

    // Takes `id` from the template.
    void GetId();
};

struct MapTileConfig
{
    std::vector<MapTilePair> mapTilePairs;
};

} // namespace Vexlo
