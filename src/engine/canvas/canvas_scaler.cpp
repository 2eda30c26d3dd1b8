/*
 * Scales by the tighter of two ratios: 1080x2400 over 1080x1920 gives min(1, 1.25) = 1.
 */
#include "engine/canvas/canvas_scaler.h"

#include "engine/canvas/canvas.h"
#include "engine/input/screen.h"

namespace Engine
{

float CanvasScaler::scaleFactor() const
{
    const Vec2 room = Vec2(Screen::size()) / referenceResolution;
    return std::min(room.x, room.y);
}

void CanvasScaler::OnAttach()
{
    object().GetOrAdd<Canvas>().FitToScreen();
}

} // namespace Engine
