/*
 * Rewires a button by clearing its listeners first, so repeated calls do not stack up; an empty
 * action leaves it with none.
 */
#include "core/screens/screen_behaviour.h"

namespace Vexlo
{

void ScreenBehaviour::SetEvent(const Ref<Button>& button, std::function<void()> action)
{
    if (!button)
        return;
    button->onClick.Clear();
    if (action)
        button->onClick.Add(this, std::move(action));
}

} // namespace Vexlo
