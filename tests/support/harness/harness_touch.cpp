#include "engine/canvas/selectable.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "support/harness/harness.h"
#include "support/harness/sight.h"

namespace Vexlo
{
namespace
{

// A drag covers its distance in this time at most, then holds, so that a long one steers from its start.
constexpr float kStrokeSeconds = 0.2f;
// Where a drag starts, in shares of the screen: under the player's thumb, clear of every bar.
const Vec2 kThumb{0.5f, 0.4f};

std::string Situation()
{
    std::vector<std::string> controls;
    std::ranges::transform(Sight::Controls(), std::back_inserter(controls), [](auto* c) { return Sight::NameOf(*c); });
    return fmt::format("screens: {}; controls: {}", fmt::join(Sight::Screens(), " "), fmt::join(controls, " "));
}

} // namespace

void Harness::Until(std::string_view name, float patience)
{
    if (!TryWaitUntil([name] { return Sight::IsShown(name); }, patience))
        throw HarnessError(fmt::format("{} did not show within {} s ({})", name, patience, Situation()));
}

void Harness::Tap(std::string_view name)
{
    RequireRunning();
    Selectable* control = Sight::FindControl(name);
    if (!control)
        throw HarnessError(fmt::format("{} is missing, covered or disabled ({})", name, Situation()));
    Tap(*control);
}

void Harness::Tap(Selectable& control)
{
    const Ref<Selectable> target = control;
    const Vec2 pressed = Sight::PressPoint(control).value();
    Touch(pressed, true);
    // The finger follows a control that is still sliding or scaling into place.
    Touch(target ? Sight::PressPoint(*target).value_or(pressed) : pressed, false);
}

void Harness::Press(std::string_view name, float patience)
{
    TryWaitUntil([name] { return Sight::FindControl(name) != nullptr; }, patience);
    Tap(name);
}

void Harness::TapAt(const Vec2& pixel)
{
    Touch(pixel, true);
    Touch(pixel, false);
}

void Harness::Drag(const Vec2& offset, float seconds)
{
    DragFrom(kThumb * Vec2(options.size), offset, seconds);
}

void Harness::DragFrom(const Vec2& start, const Vec2& offset, float seconds)
{
    const float frames = std::max(std::round(seconds * static_cast<float>(options.fps)), 1.f);
    const float strokeFrames = std::min(frames, kStrokeSeconds * static_cast<float>(options.fps));
    Touch(start, true);
    for (float frame = 1.f; frame <= frames; ++frame)
        Touch(start + offset * Clamp01(frame / strokeFrames), true);
    Touch(start + offset, false);
}

void Harness::Type(std::string_view text)
{
    Input::FeedText(text);
    Frame();
}

void Harness::Shot(const std::filesystem::path& file)
{
    RequireRunning();
    Renderer::Screenshot(file);
}

void Harness::Touch(const Vec2& pixel, bool isHeld)
{
    Input::FeedPointer(pixel, isHeld);
    Frame();
}

} // namespace Vexlo
