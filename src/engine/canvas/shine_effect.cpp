/*
 * Paints the graphic again, glowing and cut down to slanted bands that move across it. The place
 * of the bands follows from the time since the start alone.
 */
#include "engine/canvas/shine_effect.h"

#include "engine/canvas/graphic.h"
#include "engine/canvas/painter.h"
#include "engine/loop/time.h"

namespace Engine
{
namespace
{

const Vec2 kTravel = glm::normalize(Vec2(1.f, -0.45f));
// Ever narrower bands on top of each other soften the edges.
constexpr int kBands = 4;

} // namespace

void ShineEffect::Play()
{
    if (!std::exchange(m_IsPlaying, true))
        m_StartTime = Time::unscaledTime();
}

void ShineEffect::OnEnable()
{
    m_StartTime = Time::unscaledTime();
}

void ShineEffect::Paint(Painter& painter)
{
    const float elapsed = static_cast<float>(Time::unscaledTime() - m_StartTime) - initialPlayDelay;
    // By default a cycle lasts 2.7 s, so 3.05 s gives 0.35 / 0.7 = 0.5, the middle of a sweep.
    // Above 1 is the pause; during the first delay the value is negative.
    const float progress = std::fmod(elapsed, duration + loopDelay) / duration;
    Graphic* graphic = object().Get<Graphic>();
    if (!m_IsPlaying || !graphic || !(progress > 0.f && progress < 1.f))
        return;

    const Rect area = rectTransform().rect();
    const float way = glm::dot(area.size(), glm::abs(kTravel));
    // The extra width lets the band start and end just outside the rectangle.
    const Vec2 middle = area.center() + kTravel * (progress - 0.5f) * way * (1.f + width);
    painter.SetGlow(brightness / kBands);
    for (int band = 1; band <= kBands; ++band)
    {
        // The innermost band is a quarter as wide as the outermost. Only the middle lies in all
        // four and gets the full brightness.
        const Vec2 reach = kTravel * (way * width / 2.f * band / kBands);
        const Painter::Cut behind(painter, middle - reach, kTravel);
        const Painter::Cut ahead(painter, middle + reach, -kTravel);
        graphic->Paint(painter);
    }
}

} // namespace Engine
