#pragma once

#include "engine/canvas/canvas_element.h"
#include "engine/canvas/screen_mapping.h"

namespace Engine
{

// Nothing on or below this object is seen or hit outside its rectangle. The cut is always upright on the screen.
class RectMask final : public CanvasElement
{
public:
    void Affect(CanvasContext& context) const override
    {
        const ScreenMapping mapping(context.worldToPicture * object().worldMatrix());
        const Rect area = mapping.ToScreen(rectTransform().rect());
        context.clip = area.Intersection(context.clip.value_or(area));
    }
};

} // namespace Engine
