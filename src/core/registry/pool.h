#pragma once

#include "core/registry/type_registry.h"

#include <functional>

// Everything shared that is not a controller, by type: groups, screens, the configuration and the records.
namespace Vexlo::Pool
{

namespace Detail
{

using Factory = std::function<std::shared_ptr<void>()>;

TypeRegistry& Registry();
std::unordered_map<std::type_index, Factory>& Factories();
// Logs an error for a null object.
bool Accepts(const void* object);

} // namespace Detail

// Each `Set` replaces any earlier entry.
template <class T>
void Set(std::shared_ptr<T> record)
{
    if (Detail::Accepts(record.get()))
        Detail::Registry().SetRecord(typeid(T), std::move(record));
}

template <std::derived_from<Component> T>
void Set(T* component)
{
    if (Detail::Accepts(component))
        Detail::Registry().SetComponent(typeid(T), component, component);
}

// Under the component's run-time class.
void SetAsOwnType(Component& component);

// Null when there is none.
template <class T>
T* Find()
{
    return static_cast<T*>(Detail::Registry().Find(typeid(T)));
}

// A record that is missing is made with its defaults and stored. A missing component throws.
template <class T>
T& Get()
{
    if (T* found = Find<T>())
        return *found;
    if constexpr (std::derived_from<T, Component>)
        ThrowNotRegistered(typeid(T));
    else
        Set(std::make_shared<T>());
    return *Find<T>();
}

// The record that `Get` gives, for those who keep it.
template <class T>
std::shared_ptr<T> Share()
{
    Get<T>();
    return std::static_pointer_cast<T>(Detail::Registry().FindRecord(typeid(T)));
}

template <class T>
void SetCreate(std::function<std::shared_ptr<T>()> factory)
{
    Detail::Factories()[typeid(T)] = std::move(factory);
}

// A new record from the type's factory, or with its defaults. It is not stored.
template <class T>
std::shared_ptr<T> GetCreate()
{
    const auto factory = Detail::Factories().find(typeid(T));
    return factory == Detail::Factories().end() ? std::make_shared<T>()
                                                : std::static_pointer_cast<T>(factory->second());
}

void ClearAll();
void ClearAllSingle();
void ClearAllCreate();

} // namespace Vexlo::Pool
