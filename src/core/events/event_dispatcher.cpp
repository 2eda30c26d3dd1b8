/*
 * Keeps one signal per event name for the run; registering, removing and raising all reach it
 * through ListenersOf.
 */
#include "core/events/event_dispatcher.h"

#include "core/events/by_name.h"
#include "platform/run_state.h"

namespace Vexlo::EventDispatcher
{
namespace
{

struct EventDictionary : ByName<Signal<const Payload&>>
{};

} // namespace

Signal<const Payload&>& Detail::ListenersOf(std::string_view eventName)
{
    // An unknown name gets an empty entry, so raising an event that has no listeners is no error.
    return Platform::RunState<EventDictionary>()[eventName];
}

void UnregisterAll(const Trackable* unRegisterer)
{
    // The owner is not tied to a name, so every entry is searched. Emptied entries stay in place.
    for (auto& [name, listeners] : Platform::RunState<EventDictionary>().entries)
        listeners.RemoveAll(unRegisterer);
}

void RaiseEvent(std::string_view eventName, const Payload& eventData)
{
    Detail::ListenersOf(eventName)(eventData);
}

int ListenerCount()
{
    int count = 0;
    for (const auto& [name, listeners] : Platform::RunState<EventDictionary>().entries)
        count += listeners.size();
    return count;
}

} // namespace Vexlo::EventDispatcher
