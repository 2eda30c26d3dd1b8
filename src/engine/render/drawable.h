#pragma once

#include <span>

#include "engine/scene/component.h"

namespace Engine
{

class RenderFrame;

// A component that shows something. While enabled it is asked to `Draw` in every frame that is really drawn; a game
// that runs without a picture never asks. An override of `OnEnable` or `OnDisable` must call this one.
class Drawable : public Component
{
public:
    // Must not enable, disable or destroy anything.
    virtual void Draw(RenderFrame& frame) = 0;

    // In the order they were enabled.
    static std::span<Drawable* const> AllEnabled();

    void OnEnable() override;
    void OnDisable() override;

private:
    static void CloseGaps();

    size_t m_Slot = 0;
};

} // namespace Engine
