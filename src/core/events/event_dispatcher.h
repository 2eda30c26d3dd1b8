#pragma once

#include "core/events/event_list.h"
#include "core/events/payload.h"
#include "core/prelude.h"

// The feature bus, between components that are not controllers. Delivery is synchronous and follows the rules
// of `Signal`. A listener takes nothing, a `const Payload&`, or the type that the event carries.
namespace Vexlo::EventDispatcher
{

namespace Detail
{
Signal<const Payload&>& ListenersOf(std::string_view eventName);
}

template <class Owner, class Callable>
void RegisterListener(Owner* registerer, std::string_view eventName, Callable listener)
{
    Detail::ListenersOf(eventName).Add(registerer, std::move(listener));
}

template <class Owner, class Method>
void UnregisterListener(Owner* unRegisterer, std::string_view eventName, Method listener)
{
    Detail::ListenersOf(eventName).Remove(unRegisterer, listener);
}

// Everything that this owner registered, under any name.
void UnregisterAll(const Trackable* unRegisterer);

void RaiseEvent(std::string_view eventName, const Payload& eventData = {});

// Over all names.
int ListenerCount();

} // namespace Vexlo::EventDispatcher
