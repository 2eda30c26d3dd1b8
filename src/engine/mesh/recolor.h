#pragma once

#include "engine/mesh/mesh_data.h"
#include "engine/records/record.h"

namespace Engine
{

// Gives one family of colours another hue, and leaves the rest (leaves, plates, eyes) as they are.
struct Recolor
{
    Color from;         // colours of about this hue change,
    Color to;           // as this one differs from `from` in hue, saturation and brightness
    float reach = 22.f; // degrees of hue either side of `from`
    RECORD(Recolor, from, to, reach)

    Color Apply(const Color& color) const;
    void Apply(MeshData& mesh) const;
};

} // namespace Engine
