#pragma once

#include "core/lifecycle/event_controller.h"
#include "engine/canvas/button.h"

namespace Vexlo
{

// Makes the button on its object raise an event on the controller bus, and do nothing else.
class CommonButton final : public Component
{
public:
    Button& button()
    {
        if (!m_Button)
            m_Button = object().Require<Button>();
        return *m_Button;
    }

    void SetEvent(std::string_view eventName)
    {
        m_EventName = eventName;
        button().onClick.Clear();
        button().onClick.Add(this, [this] { EventController::RaiseEvent(m_EventName); });
    }

private:
    Ref<Button> m_Button;
    std::string m_EventName;
};

} // namespace Vexlo
