#pragma once

#include "engine/canvas/sprite.h"
#include "gameplay/ground/theme_config.h"

namespace Vexlo
{

// Ties a tile of the tile-map tool to the ground tile that it stands for.
struct MapTilePair
{
    std::string id;
    Engine::Sprite tileSprite;
    GroundTile groundElement;
    float rotation = 0.f; // Degrees.

    void GetId() { id = groundElement.Id; }
};

struct MapTileConfig
{
    std::vector<MapTilePair> mapTilePairs;
};

} // namespace Vexlo
