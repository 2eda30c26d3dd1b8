#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform
{

struct DialogButton
{
    std::string name; // Names the control, such as "btnAccept".
    std::string label;
    std::function<void()> onPress = {};
};

// A dialog of the system or of an outside service, which lies above the whole game.
// Only the model is here: whoever owns the screen draws `NativeDialogs::current()` and reports presses.
struct NativeDialog
{
    std::string title;
    std::string text;
    std::vector<DialogButton> buttons;
    bool isFullScreen = false;
};

// Dialogs show one at a time, in the order in which they were asked for.
namespace NativeDialogs
{

using Id = int; // Never 0, and never used twice in a run.

Id Show(NativeDialog dialog);
void Dismiss(Id id);

const NativeDialog* current();
Id currentId(); // 0 when there is none.

// Closes the current dialog and then runs the button's callback. False when it has no such button.
bool Press(std::string_view buttonName);

} // namespace NativeDialogs
} // namespace Platform
