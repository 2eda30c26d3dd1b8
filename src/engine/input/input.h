#pragma once

#include "engine/math/math.h"

#include <string>
#include <string_view>

namespace Engine
{

enum class Key
{
    Left,
    Right,
    Up,
    Down,
    Backspace,
    Enter,
    Escape,
    Space,
};

// The finger and the keyboard as they are in this frame. Positions are in pixels from the bottom left.
namespace Input
{

Vec2 pointerPosition();
bool isPointerHeld();
bool wasPointerPressed();
bool wasPointerReleased();

bool IsKeyHeld(Key key);
bool WasKeyPressed(Key key);
// UTF-8.
const std::string& typedText();

// For the host. Events show from the next frame on, and a frame sees at most one press or release of the
// pointer, so that even the quickest tap is noticed.
void FeedPointer(const Vec2& position, bool isHeld);
void FeedKey(Key key, bool isHeld);
void FeedText(std::string_view text);

// For the frame loop.
void BeginFrame();

} // namespace Input

} // namespace Engine
