#pragma once

#include "core/prelude.h"

namespace Engine
{
class Camera;
class MeshRenderer;
} // namespace Engine

namespace Vexlo::RendererExtension
{

// Whether the camera, if there is one, sees the centre of the renderer's box.
bool IsInClipView(const MeshRenderer& renderer, const Camera* camera);

} // namespace Vexlo::RendererExtension
