/*
 * Draws the log from a list fetched anew on each draw, walking it backwards inside a scroll view.
 */
#include "core/modules/log_view.h"

namespace Vexlo
{
namespace
{

constexpr float kTextSize = 32.f;
constexpr float kGap = 14.f;
constexpr float kScrollBarRoom = 80.f;
constexpr size_t kLongestLine = 600;

Color ColorOf(Logs::Type type)
{
    if (type == Logs::Type::Log)
        return kWhite;
    return Color::Hex(type == Logs::Type::Warning ? 0xFFD84A : 0xFF7B72);
}

} // namespace

void LogView::Draw(const Gui::Box& box)
{
    Gui::Fill(box, kBlack.WithAlpha(0.85f));
    const std::vector<Logs> lines = m_Log.GetLog();
    Gui::ScrollView(box, m_ContentHeight, m_Scroll, [&] {
        float y = kGap;
        for (auto line = lines.rbegin(); line != lines.rend(); ++line)
        {
            // Cuts by bytes, so one message lays out at most 600 of them.
            const std::string_view text = std::string_view(line->condition).substr(0, kLongestLine);
            y += kGap + Gui::Paragraph({kGap, y}, box.width - kScrollBarRoom, text, {ColorOf(line->type), kTextSize});
        }
        // The height is known only after the lines are laid out, so ScrollView is handed the one
        // from the previous draw, 0 at first.
        m_ContentHeight = y;
    });
}

} // namespace Vexlo
