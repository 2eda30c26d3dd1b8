#pragma once

#include "engine/math/color.h"
#include "engine/math/math.h"

#include <functional>
#include <optional>
#include <string>

namespace Engine
{
class DrawList2D;
}

// Immediate-mode widgets for the testers' tools, called from `OnGui` and drawn over everything else. A frame that
// calls none costs nothing. Lengths are in units from the top left, on a screen that is always `kWidth` wide.
namespace Engine::Gui
{

inline constexpr float kWidth = 1080.f;
inline constexpr float kFontSize = 40.f;

struct Box
{
    float x = 0.f;
    float y = 0.f;
    float width = 0.f;
    float height = 0.f;
};

// A text too wide for its box shrinks.
struct TextStyle
{
    Color color;
    float size = kFontSize;
    // Where the text stands in its box: (0, 0) is the top left.
    Vec2 alignment{0.f, 0.5f};
};

inline const TextStyle kCentred{.alignment = Vec2(0.5f)};

float height();
float TextWidth(std::string_view text, float size = kFontSize);

void Fill(const Box& box, const Color& color);
void Label(const Box& box, std::string_view text, const TextStyle& style = {});
// Breaks the text into lines no wider than `width`, and gives their height.
float Paragraph(const Vec2& topLeft, float width, std::string_view text, const TextStyle& style);

// A widget is known by its place. The buttons are true in the frame of the click.
bool Button(const Box& box, std::string_view text, const TextStyle& style = kCentred);
bool InvisibleButton(const Box& box);
void TextField(const Box& box, std::string_view name, std::string& text);

// `content` draws from the content's own top left, over what was drawn before. `scroll` is read and written back.
void ScrollView(const Box& box, float contentHeight, float& scroll, const std::function<void()>& content);

// For tests: the screen pixel at the middle of the last visible button with that text, or field of that name.
std::optional<Vec2> FindWidget(std::string_view text);

// For the frame loop and the renderer.
void EndPass();
const DrawList2D& Draw();

} // namespace Engine::Gui
