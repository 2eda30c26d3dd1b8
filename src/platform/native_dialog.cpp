/*
 * Queues dialogs in a map that belongs to the run. Ids rise from 1, so the lowest key is the
 * oldest dialog and the one on screen; removing it brings up the next.
 */
#include "platform/native_dialog.h"

#include "platform/run_state.h"

#include <algorithm>
#include <map>

namespace Platform::NativeDialogs
{
namespace
{

struct DialogQueue
{
    std::map<Id, NativeDialog> waiting; // The first is on screen.
    Id lastId = 0;
};

DialogQueue& Queue()
{
    return RunState<DialogQueue>();
}

} // namespace

Id Show(NativeDialog dialog)
{
    DialogQueue& queue = Queue();
    queue.waiting.emplace(++queue.lastId, std::move(dialog));
    return queue.lastId;
}

void Dismiss(Id id)
{
    Queue().waiting.erase(id);
}

// The pointer stays valid while others are added, but not once this dialog is dismissed.
const NativeDialog* current()
{
    return Queue().waiting.empty() ? nullptr : &Queue().waiting.begin()->second;
}

Id currentId()
{
    return Queue().waiting.empty() ? 0 : Queue().waiting.begin()->first;
}

bool Press(std::string_view buttonName)
{
    const NativeDialog* dialog = current();
    if (!dialog)
        return false;
    const auto button = std::ranges::find(dialog->buttons, buttonName, &DialogButton::name);
    if (button == dialog->buttons.end())
        return false;

    // Copied, because dismissing destroys the button. The callback then runs with the dialog
    // already gone and may show another.
    const auto onPress = button->onPress;
    Dismiss(currentId());
    if (onPress)
        onPress();
    return true;
}

} // namespace Platform::NativeDialogs
