#pragma once

#include "engine/canvas/pointer_handler.h"

// Routes the finger to the canvas. Whatever is on top blocks what is below it, whether or not it answers.
namespace Engine::EventSystem
{

// While it is off the canvas hears nothing, and a press under way is called off.
bool enabled();
void SetEnabled(bool isEnabled);

// The object that stops a finger at that pixel, or null.
SceneObject* HitTest(const Vec2& pixel);
// Who would get a press there: the nearest handler on or above that object, or null.
PointerHandler* HandlerAt(const Vec2& pixel);
// A pixel of the screen at which a press reaches `handler`, its centre if possible; nothing when it is covered.
std::optional<Vec2> FindPressPoint(const PointerHandler& handler);

// For the frame loop.
void ProcessPointer();

} // namespace Engine::EventSystem
