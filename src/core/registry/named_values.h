#pragma once

#include "engine/base/type_name.h"

#include <any>
#include <concepts>
#include <map>
#include <string>

namespace Vexlo
{

// Values that an object makes on first use and keeps under a name. An empty name stands for the value's type.
class NamedValues
{
public:
    // Throws when the name holds a value of another type.
    template <class T, std::invocable Factory>
    T& SingleCreateIfNotExist(const std::string& customName, Factory factory)
    {
        const std::string key = KeyOf<T>(customName);
        if (!m_Values.contains(key))
            m_Values[key] = T(factory());
        return std::any_cast<T&>(m_Values[key]);
    }

    template <class T, std::invocable Factory>
    T& SingleCreateIfNotExist(Factory factory, const std::string& customName = {})
    {
        return SingleCreateIfNotExist<T>(customName, std::move(factory));
    }

    template <class T>
    void SetSingleCreateIfNotExist(T value, const std::string& customName = {})
    {
        m_Values[KeyOf<T>(customName)] = std::move(value);
    }

    // Null when the name holds no `T`.
    template <class T>
    T* GetSingleCreate(const std::string& customName = {})
    {
        const auto found = m_Values.find(KeyOf<T>(customName));
        return found == m_Values.end() ? nullptr : std::any_cast<T>(&found->second);
    }

    template <class T>
    void SingleClear()
    {
        m_Values.erase(KeyOf<T>({}));
    }

    void SingleClear(const std::string& customName) { m_Values.erase(customName); }
    void SingleClearCreateIfNotExist() { m_Values.clear(); }

private:
    template <class T>
    static std::string KeyOf(const std::string& customName)
    {
        return customName.empty() ? Engine::FullTypeName(typeid(T)) : customName;
    }

    std::map<std::string, std::any> m_Values;
};

} // namespace Vexlo
