#pragma once

#include "engine/records/record.h"
#include "engine/scene/template.h"

namespace Vexlo
{

// Which ground tile, turned how, a sprite of the tile map stands for.
struct MapTilePair
{
    std::string id;
    std::string tileSprite;
    Engine::Template groundElement;
    float rotation = 0.f; // degrees about the up axis
    RECORD(MapTilePair, id, tileSprite, rotation)

    // Copies the template's tile id into `id`.
    void GetId();
};

struct MapTileConfig
{
    std::vector<MapTilePair> mapTilePairs;
    RECORD(MapTileConfig, mapTilePairs)
};

} // namespace Vexlo
