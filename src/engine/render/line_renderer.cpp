/*
 * Turns each pair of neighbouring points into one flat quad among the frame's effects, so fewer
 * than two points draw nothing.
 */
#include "engine/render/line_renderer.h"

#include "engine/render/render_frame.h"

namespace Engine
{

void AddLineSegment(RenderFrame& frame, const Vec3& from, const Vec3& to, float width, const Color& color)
{
    const Vec3 along = (to - from) / 2.f;
    const Vec3 across = glm::cross(along, frame.view().forward());
    const float length = glm::length(across);
    // Zero when the ends coincide or the line runs along the view direction; the division below
    // would then have no finite result.
    if (length == 0.f)
        return;
    frame.effects().SetTexture(nullptr);
    frame.effects().AddPicture(from + along, along, across * (width / 2.f / length), Pixel::From(color));
}

void LineRenderer::Draw(RenderFrame& frame)
{
    for (size_t i = 1; i < positions.size(); ++i)
        AddLineSegment(frame, positions[i - 1], positions[i], width, color);
}

} // namespace Engine
