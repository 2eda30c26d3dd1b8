#pragma once

#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace Engine
{

struct IconStyle
{
    int size = 192;        // pixels each way
    float pitch = 28.f;    // degrees that the viewer looks down
    float yaw = -24.f;     // degrees that the viewer has walked round the model
    float outline = 0.02f; // share of the size; a dark line round the model, which sets it off from any panel
};

// A picture of the model on a clear background, centred and as large as fits. Painted without a graphics context.
Bitmap RenderIcon(const MeshData& mesh, const IconStyle& style = {});

// The same from a mesh's finest level, painted when first shown.
TexturePtr MeshIcon(MeshPtr mesh, const IconStyle& style = {});

} // namespace Engine
