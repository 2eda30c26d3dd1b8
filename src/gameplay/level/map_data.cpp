#include "gameplay/level/map_data.h"

#include "engine/scene/layers.h"

namespace Vexlo
{

int MapTileData::GetLayer() const
{
    if (id == "W")
        return Engine::Layers::Named("Wall");
    // With a zero, as the ground files spell it.
    return Engine::Layers::Named(id == "H20" ? "Water" : "Ground");
}

} // namespace Vexlo
