#pragma once

#include "core/prelude.h"
#include "engine/canvas/rect_transform.h"

// Moves a rectangle along one axis.
namespace Vexlo::RectTransformExtension
{

inline void SetAnchoredPositionX(RectTransform& rect, float x)
{
    rect.SetAnchoredPosition({x, rect.anchoredPosition().y});
}

inline void SetAnchoredPositionY(RectTransform& rect, float y)
{
    rect.SetAnchoredPosition({rect.anchoredPosition().x, y});
}

} // namespace Vexlo::RectTransformExtension
