#pragma once

#include "core/prelude.h"
#include "engine/tween/tween_handle.h"

namespace Engine
{
class CanvasGroup;
class Image;
class RectTransform;
} // namespace Engine

namespace Vexlo
{

// The bar at the hole that shows how near its next level is. It swells as it fills.
class HoleXpBar : public Component
{
public:
    Ref<CanvasGroup> canvasGroup;
    Ref<Image> mainImage;
    Ref<RectTransform> barContainer;
    Ref<RectTransform> innerGlowContainer;
    float minScale = 1.f;
    float maxScale = 1.f;

    void SetAmount(float amount, bool lerp);

private:
    TweenHandle m_Filling;
};

} // namespace Vexlo
