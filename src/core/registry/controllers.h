#pragma once

#include "core/registry/type_registry.h"

// The controllers, each under its own class. They register when the dispatcher locates them.
namespace Vexlo::Controllers
{

namespace Detail
{
TypeRegistry& Registry();
}

// Replaces any earlier entry.
template <class T>
void Add(T* controller)
{
    if (!controller)
        Log::Error("add null controller");
    Detail::Registry().SetComponent(typeid(T), controller, controller);
}

// Under the controller's run-time class.
void AddAsOwnType(Component& controller);

// Null when there is none.
template <class T>
T* Get()
{
    return static_cast<T*>(Detail::Registry().Find(typeid(T)));
}

// Throws when there is none.
template <class T>
T& Require()
{
    T* controller = Get<T>();
    if (!controller)
        ThrowNotRegistered(typeid(T));
    return *controller;
}

} // namespace Vexlo::Controllers
