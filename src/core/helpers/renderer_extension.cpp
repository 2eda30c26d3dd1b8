#include "core/helpers/renderer_extension.h"

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"

namespace Vexlo::RendererExtension
{

bool IsInClipView(const MeshRenderer& renderer, const Camera* camera)
{
    if (!camera)
        return false;
    const Vec3 seen = camera->WorldToViewportPoint(renderer.bounds().center());
    return seen.x > 0.f && seen.x < 1.f && seen.y > 0.f && seen.y < 1.f && seen.z > 0.f;
}

} // namespace Vexlo::RendererExtension
