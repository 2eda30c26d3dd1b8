#pragma once

#include "core/events/event_dispatcher.h"

namespace Vexlo
{

// Holds a routine that awaits it until an event is raised on the feature bus.
class WaitForEvent : public Trackable
{
public:
    explicit WaitForEvent(std::string eventID) : m_EventID(std::move(eventID))
    {
        EventDispatcher::RegisterListener(this, m_EventID, &WaitForEvent::OnRaised);
    }
    WaitForEvent(const WaitForEvent&) = delete;
    WaitForEvent& operator=(const WaitForEvent&) = delete;

    bool keepWaiting() const { return m_IsKeeping; }

    Wait operator co_await() const
    {
        return Until([self = Ref(this)] { return !self || !self->keepWaiting(); });
    }

private:
    void OnRaised()
    {
        EventDispatcher::UnregisterListener(this, m_EventID, &WaitForEvent::OnRaised);
        m_IsKeeping = false;
    }

    std::string m_EventID;
    bool m_IsKeeping = true;
};

} // namespace Vexlo
