#pragma once

#include "core/events/event_list.h"
#include "core/events/payload.h"
#include "core/prelude.h"

// The notification board: tells labels and buttons that a value has changed. A callback takes nothing or a
// `const Observer::Data&`, and stays for as long as its owner lives.
namespace Vexlo::Observer
{

using Data = std::vector<Payload>;

namespace Detail
{
void Add(std::string_view eventName, Listener<const Data&> callback, bool takesData);
void Remove(std::string_view eventName, const ListenerId& id);
} // namespace Detail

// A member function that is there already is not added again.
template <class Owner, class Callable>
void AddObserver(Owner* owner, std::string_view eventName, Callable callback)
{
    constexpr bool takesData = std::invocable<Callable, const Data&> || std::invocable<Callable, Owner*, const Data&>;
    Detail::Add(eventName, {owner, std::move(callback)}, takesData);
}

template <class Owner, class Method>
void RemoveObserver(Owner* owner, std::string_view eventName, Method callback)
{
    Detail::Remove(eventName, {owner, callback});
}

void RemoveAllObserver();

// Calls the callbacks that take the data, then those that take nothing.
void Notify(std::string_view eventName, const Data& data = {});

// Over all names.
int ListenerCount();

} // namespace Vexlo::Observer
