/*
 * Smooths the frame time in OnUpdate and draws it as outlined text in OnGui.
 */
#include "core/modules/show_fps.h"

namespace Vexlo
{
namespace
{

// How much of each new frame time is taken in; less is steadier and slower.
constexpr float kSmoothing = 0.1f;
constexpr float kTextShareOfHeight = 0.02f;

} // namespace

std::string ShowFPS::text() const
{
    // 0.02 seconds reads "20.0 ms (50 fps)". Before the first update the time is 0, which shows 0
    // fps and avoids the division.
    return fmt::format("{:.1f} ms ({:.0f} fps)", m_DeltaTime * 1000.f, m_DeltaTime > 0.f ? 1.f / m_DeltaTime : 0.f);
}

void ShowFPS::OnUpdate()
{
    // From 20 ms, a single frame of 120 ms raises the value to 20 + 0.1 * 100 = 30 ms.
    m_DeltaTime = Lerp(m_DeltaTime, Time::unscaledDeltaTime(), kSmoothing);
}

void ShowFPS::OnGui()
{
    const float size = std::floor(Gui::height() * kTextShareOfHeight);
    DrawTextWithOutline({0.f, topOffset * Gui::height(), Gui::kWidth, size}, text(), {.size = size, .alignment = {}},
                        kBlack, kWhite, 1.f);
}

void ShowFPS::DrawTextWithOutline(const Gui::Box& centerRect, std::string_view text, Gui::TextStyle style,
                                  const Color& borderColor, const Color& innerColor, float borderWidth)
{
    // A width of 1 puts the border copy 2 units up and to the left. It is drawn first so that the
    // inner text lies on top.
    const float shift = borderWidth + 1.f;
    style.color = borderColor;
    Gui::Label({centerRect.x - shift, centerRect.y - shift, centerRect.width, centerRect.height}, text, style);
    style.color = innerColor;
    Gui::Label(centerRect, text, style);
}

} // namespace Vexlo
