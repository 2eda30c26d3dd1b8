#pragma once

#include "engine/canvas/canvas_element.h"

namespace Engine
{

// A band of light that sweeps across the graphic on the same object, again and again. Add it after the graphic.
class ShineEffect final : public CanvasElement
{
public:
    // Seconds: before the first sweep, of a sweep, and between two.
    float initialPlayDelay = 0.f;
    float duration = 0.7f;
    float loopDelay = 2.f;
    float width = 0.22f;      // of the band, as a share of its way
    float brightness = 0.45f; // 1 doubles the colour in the band's middle

    bool isPlaying() const { return m_IsPlaying; }
    // From the beginning, unless it is playing already.
    void Play();
    void Stop() { m_IsPlaying = false; }

    void Paint(Painter& painter) override;
    void OnEnable() override;

private:
    bool m_IsPlaying = true;
    double m_StartTime = 0.0;
};

} // namespace Engine
