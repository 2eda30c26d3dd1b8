#pragma once

#include "core/prelude.h"

#include <optional>

namespace Engine
{
class Selectable;
}

// What a player can see and touch just now.
//
// A name is a class ("ScreenHome"), an object ("btnPlay"), or several of them, each somewhere below the one
// before it ("ScreenLevelWin/btnNext").
namespace Vexlo::Sight
{

// The active objects of the interface that answer to the name, the topmost first.
std::vector<SceneObject*> Find(std::string_view name);

// Where a finger would reach the control; nothing when it is covered, switched off or too small to hit.
std::optional<Vec2> PressPoint(const Selectable& control);
// The topmost control that can be pressed on or below an object of that name, or null.
Selectable* FindControl(std::string_view name);
// Every control that can be pressed.
std::vector<Selectable*> Controls();
bool HasAnyControl();
// A name that finds the control.
std::string NameOf(const Selectable& control);

// A screen that is shown, a control that can be pressed, or any other object that is switched on.
bool IsShown(std::string_view name);

// The classes of the shown screens.
std::vector<std::string> Screens();
// The texts that are on the screen, covered or not; with a name, only those on or below such an object.
std::vector<std::string> Texts(std::string_view name = {});

// Where a finger would reach the joystick; nothing when it is covered.
std::optional<Vec2> JoystickPoint();

} // namespace Vexlo::Sight
