/*
 * Adds one opening at the object's position, its three lengths multiplied by the world x scale; a
 * zero or negative scale adds nothing.
 */
#include "engine/render/ground_opening.h"

#include "engine/render/render_frame.h"
#include "engine/scene/scene_object.h"

namespace Engine
{

void GroundOpening::Draw(RenderFrame& frame)
{
    const float scale = object().lossyScale().x;
    if (scale > 0.f)
        frame.AddOpening({object().position(), radius * scale, surroundRadius * scale, darkDepth * scale});
}

} // namespace Engine
