#include "core/helpers/transform_extension.h"

#include "engine/render/camera.h"

namespace Vexlo::TransformExtension
{

void ForceToWidth(RectTransform& rect, const Sprite& sprite, float width)
{
    if (sprite)
        rect.SetSizeDelta({width, sprite.size().y / sprite.size().x * width});
}

Vec2 GetLocalAnchorPos(const Vec3& position, const RectTransform& parentTransform, const Camera& cam3D,
                       const Camera& cam2D)
{
    const SceneObject& parent = parentTransform.object();
    const Vec2 pixel = cam3D.WorldToScreenPoint(position);
    const float depth = cam2D.WorldToScreenPoint(parent.position()).z;
    return parent.InverseTransformPoint(cam2D.ScreenToWorldPoint({pixel, depth}));
}

void ClearAllChild(SceneObject& part)
{
    for (int index = part.childCount() - 1; index >= 0; --index)
        part.child(index).Destroy();
}

} // namespace Vexlo::TransformExtension
