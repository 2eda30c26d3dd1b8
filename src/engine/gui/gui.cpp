/*
 * Draws simple widgets through Dear ImGui, each at a place the caller names. Every drawing or
 * measuring path first reaches Context::BeginPass, so the first widget of a frame opens the pass,
 * and EndPass closes it before Draw hands over the triangles. Buttons and fields also note their
 * middle in the context's map, where FindWidget looks them up.
 */
#include "engine/gui/gui.h"

#include "engine/gui/gui_context.h"
#include "engine/input/screen.h"

#include <imgui.h>

namespace Engine::Gui
{
namespace
{

constexpr Color kButtonColor = Color::Hex(0x2F4A8C);
constexpr Color kPressedButtonColor = Color::Hex(0x5B82E0);
constexpr float kTextMargin = 12.f;
constexpr size_t kLongestInput = 256;

ImU32 ToImGui(const Color& color)
{
    return ImGui::ColorConvertFloat4ToU32({color.r, color.g, color.b, color.a});
}

// Makes the box the place of the next widget, and gives its top left corner on the screen.
ImVec2 MoveTo(const Box& box)
{
    Context::Get().BeginPass();
    ImGui::SetCursorPos({box.x, box.y});
    return ImGui::GetCursorScreenPos();
}

// ImGui shows nothing of a label after "##", so this serves only as the identity. Two interactive
// widgets at the same place in one window would share it.
std::string IdOf(const Box& box)
{
    return fmt::format("##{},{}", box.x, box.y);
}

// The pass must be open before the font is asked for, since measuring may be the first thing a
// frame does.
ImVec2 Measure(std::string_view text, float size, float wrapWidth = 0.f)
{
    Context::Get().BeginPass();
    return text.empty() ? ImVec2()
                        : ImGui::GetFont()->CalcTextSizeA(size, FLT_MAX, wrapWidth, text.begin(), text.end());
}

void DrawText(const ImVec2& at, std::string_view text, const TextStyle& style, float wrapWidth = 0.f)
{
    if (!text.empty())
        ImGui::GetWindowDrawList()->AddText(nullptr, style.size, at, ToImGui(style.color), text.begin(), text.end(),
                                            wrapWidth);
}

void DrawBox(const Box& box, const Color& color, float rounding)
{
    const ImVec2 corner = MoveTo(box);
    ImGui::GetWindowDrawList()->AddRectFilled(corner, {corner.x + box.width, corner.y + box.height}, ToImGui(color),
                                              rounding);
}

// Must follow its widget directly, because ImGui reports the rectangle of the last submitted item.
// Widgets whose middle is clipped, such as those scrolled out of view, are not noted.
void RememberLastWidget(std::string_view name)
{
    const ImVec2 min = ImGui::GetItemRectMin();
    const ImVec2 max = ImGui::GetItemRectMax();
    const ImVec2 middle{(min.x + max.x) / 2.f, (min.y + max.y) / 2.f};
    if (ImGui::IsRectVisible(middle, middle))
        Context::Get().widgets[std::string(name)] = Context::ToPixel({middle.x, middle.y});
}

} // namespace

float height()
{
    // A screen of 540 by 960 pixels has an aspect of 0.5625, which gives 1920 units.
    return kWidth / Screen::aspect();
}

float TextWidth(std::string_view text, float size)
{
    return Measure(text, size).x;
}

void Fill(const Box& box, const Color& color)
{
    DrawBox(box, color, 0.f);
}

void Label(const Box& box, std::string_view text, const TextStyle& style)
{
    TextStyle fitted = style;
    // A text 400 wide in a box of 200 is drawn at half size. The lower bound of 1 on the width
    // keeps an empty text from dividing by zero, and the size never falls below a tenth.
    fitted.size *= std::clamp(box.width / std::max(TextWidth(text, style.size), 1.f), 0.1f, 1.f);
    const ImVec2 size = Measure(text, fitted.size);
    const ImVec2 corner = MoveTo(box);
    const Vec2 offset = Vec2(box.width - size.x, box.height - size.y) * style.alignment;
    DrawText({corner.x + offset.x, corner.y + offset.y}, text, fitted);
}

float Paragraph(const Vec2& topLeft, float width, std::string_view text, const TextStyle& style)
{
    const float textHeight = Measure(text, style.size, width).y;
    const ImVec2 corner = MoveTo({topLeft.x, topLeft.y});
    // Skips drawing outside the clipped area, but the height is still returned so that callers can
    // place what comes next.
    if (ImGui::IsRectVisible({width, textHeight}))
        DrawText(corner, text, style, width);
    return textHeight;
}

bool InvisibleButton(const Box& box)
{
    MoveTo(box);
    // ImGui does not accept an invisible button with a side of zero, hence the minimum of 1.
    return ImGui::InvisibleButton(IdOf(box).c_str(), {std::max(box.width, 1.f), std::max(box.height, 1.f)});
}

bool Button(const Box& box, std::string_view text, const TextStyle& style)
{
    const bool isClicked = InvisibleButton(box);
    RememberLastWidget(text);
    // Drawing goes straight to the draw list and submits no item, so the invisible button is still
    // the one that IsItemActive asks about.
    DrawBox(box, ImGui::IsItemActive() ? kPressedButtonColor : kButtonColor, ImGui::GetStyle().FrameRounding);
    Label({box.x + kTextMargin, box.y, box.width - 2 * kTextMargin, box.height}, text, style);
    return isClicked;
}

void TextField(const Box& box, std::string_view name, std::string& text)
{
    MoveTo(box);
    ImGui::SetNextItemWidth(std::max(box.width, 1.f));
    // The padding makes the field as high as its box: a font of 40 in a box of 100 leaves 30 above
    // and below.
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, {kTextMargin, (box.height - ImGui::GetFontSize()) / 2.f});
    // The zeroed extra byte keeps the buffer terminated even when the copy fills all the rest.
    std::array<char, kLongestInput + 1> buffer{};
    text.copy(buffer.data(), kLongestInput);
    if (ImGui::InputText(IdOf(box).c_str(), buffer.data(), buffer.size(), ImGuiInputTextFlags_AutoSelectAll))
        text = buffer.data();
    ImGui::PopStyleVar();
    RememberLastWidget(name);
}

void ScrollView(const Box& box, float contentHeight, float& scroll, const std::function<void()>& content)
{
    // The view must be closed even when its content throws.
    struct View
    {
        ~View() { ImGui::EndChild(); }
    };

    MoveTo(box);
    // Applies to the next window only, so it has to come right before BeginChild.
    ImGui::SetNextWindowContentSize({0.f, contentHeight});
    ImGui::BeginChild(IdOf(box).c_str(), {box.width, box.height}, false, ImGuiWindowFlags_NoBackground);
    const View view;
    // What was handed out last time tells a caller's jump from the finger's scrolling.
    float& handedOut = *ImGui::GetStateStorage()->GetFloatRef(ImGui::GetID("scroll"));
    // If the caller changed the value since the last pass, the view jumps there; if it is the
    // same, ImGui's own position is the newer one and goes back to the caller.
    if (scroll != handedOut)
        ImGui::SetScrollY(scroll);
    else
        scroll = ImGui::GetScrollY();
    handedOut = scroll;
    content();
}

std::optional<Vec2> FindWidget(std::string_view text)
{
    const auto& widgets = Context::Get().widgets;
    const auto found = widgets.find(text);
    return found == widgets.end() ? std::nullopt : std::optional(found->second);
}

void EndPass()
{
    Context::Get().EndPass();
}

const DrawList2D& Draw()
{
    return Context::Get().Draw();
}

} // namespace Engine::Gui
