#pragma once

#include "core/prelude.h"
#include "engine/render/mesh_renderer.h"

namespace Vexlo
{

struct GroundTheme;

// Every mesh and material of one theme. Its tiles share them, so that a whole island takes a dozen draw calls.
struct IslandModels
{
    // What runs along the edge of the floor.
    struct Edge
    {
        Model shade;
        Model border;
        Model cliff;
        Model shore;
    };

    explicit IslandModels(const GroundTheme& theme);

    Model floor;   // a square of side 1
    Model pond;    // the same
    Model block;   // the same, a unit high
    Model plate;   // the same, from just below the floor down into the sea
    Edge straight; // 1 long along z, with the sea at +x

    // These are in world units about the middle of a cell.
    Model cornerFloor; // with the sea at -x and -z
    Edge corner;
    Model post;
    std::vector<Model> props;
    Model propSurf; // round the foot of any of them

    MaterialPtr water;
};

// A square of side 1 that faces up.
MeshData UnitSquare();

} // namespace Vexlo
