/*
 * Collects the host's events in the `fed` members and releases them to the game in BeginFrame, so
 * the getters give the same answers throughout a frame. Pointer events wait in a queue and may
 * take several frames to come out, while keys and text are handed over all at once.
 */
#include "engine/input/input.h"

#include "platform/run_state.h"

#include <deque>

namespace Engine::Input
{
namespace
{

struct Pointer
{
    Vec2 position;
    bool isHeld = false;
};

struct Keyboard
{
    unsigned held = 0;
    unsigned pressed = 0;
    std::string text;
};

struct InputState
{
    Pointer pointer;
    bool wasPointerHeld = false;
    Keyboard keyboard;

    std::deque<Pointer> fedPointer;
    Keyboard fedKeyboard;
};

InputState& state()
{
    return Platform::RunState<InputState>();
}

unsigned BitOf(Key key)
{
    // One bit for each key, so the enum must not outgrow an unsigned.
    return 1u << static_cast<int>(key);
}

} // namespace

Vec2 pointerPosition()
{
    return state().pointer.position;
}

bool isPointerHeld()
{
    return state().pointer.isHeld;
}

bool wasPointerPressed()
{
    return isPointerHeld() && !state().wasPointerHeld;
}

bool wasPointerReleased()
{
    return !isPointerHeld() && state().wasPointerHeld;
}

bool IsKeyHeld(Key key)
{
    return state().keyboard.held & BitOf(key);
}

bool WasKeyPressed(Key key)
{
    return state().keyboard.pressed & BitOf(key);
}

const std::string& typedText()
{
    return state().keyboard.text;
}

void FeedPointer(const Vec2& position, bool isHeld)
{
    state().fedPointer.push_back({position, isHeld});
}

void FeedKey(Key key, bool isHeld)
{
    Keyboard& fed = state().fedKeyboard;
    fed.held = isHeld ? fed.held | BitOf(key) : fed.held & ~BitOf(key);
    // Kept apart from `held`, so a key released before the next frame still shows as pressed.
    if (isHeld)
        fed.pressed |= BitOf(key);
}

void FeedText(std::string_view text)
{
    state().fedKeyboard.text += text;
}

void BeginFrame()
{
    InputState& input = state();
    input.wasPointerHeld = input.pointer.isHeld;
    // Moves are taken together up to the first change of `isHeld`. A press and release fed at once
    // therefore show in two successive frames.
    while (!input.fedPointer.empty() && input.pointer.isHeld == input.wasPointerHeld)
    {
        input.pointer = input.fedPointer.front();
        input.fedPointer.pop_front();
    }
    // Held keys carry over to the next collection; presses and text start again empty.
    input.keyboard = std::exchange(input.fedKeyboard, {input.fedKeyboard.held});
}

} // namespace Engine::Input
