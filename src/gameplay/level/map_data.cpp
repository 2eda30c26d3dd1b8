/*
 * Picks the layer of a ground tile from its id and works out the flat box round a whole ground.
 */
#include "gameplay/level/map_data.h"

#include "gameplay/hole/game_layers.h"

namespace Vexlo
{

int MapTileData::GetLayer() const
{
    if (id == "W")
        return GameLayers::Wall();
    // With a zero, as the ground files spell it.
    return id == "H20" ? GameLayers::Water() : GameLayers::Ground();
}

Engine::Bounds MapData::ComputeBounds() const
{
    using namespace Engine;
    // An empty ground gets the default Bounds. Otherwise the box starts as Nothing, so only the
    // tiles shape it.
    Bounds bounds = listMapTileData.empty() ? Bounds{} : Bounds::Nothing();
    for (const MapTileData& tile : listMapTileData)
    {
        // The y scale of 0 flattens the tile, and position.y goes to world z.
        const Mat4 placement = Compose({tile.position.x, 0.f, tile.position.y}, AngleAxis(tile.rotateAngle, kUp),
                                       {tile.scale.x, 0.f, tile.scale.y});
        bounds.Include(Bounds::Around(Vec3(0.f), Vec3(1.f)).Transformed(placement));
    }
    return bounds;
}

} // namespace Vexlo
