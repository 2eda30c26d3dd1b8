#pragma once

#include "engine/mesh/part_reader.h"

namespace Engine
{

struct StretchedShape
{
    MeshShape shape;
    Vec3 stretch{1.f}; // what makes a sphere an egg and a disc an oval
};

// Nothing when the part names no shape.
std::optional<StretchedShape> ReadShape(PartReader& part);

} // namespace Engine
