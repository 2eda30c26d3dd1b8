#pragma once

#include "engine/scene/scene_object.h"

namespace Engine
{

// Scales the root canvas on its object so that the reference size always fits. On a screen of another shape the
// canvas is wider or taller than the reference, never smaller.
class CanvasScaler final : public Component
{
public:
    Vec2 referenceResolution{1080.f, 1920.f};

    // Pixels a canvas unit.
    float scaleFactor() const;

    void OnAttach() override;
};

} // namespace Engine
