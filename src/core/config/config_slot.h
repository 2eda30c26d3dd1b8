#pragma once

#include <memory>
#include <typeinfo>

namespace Vexlo
{

[[noreturn]] void ThrowMissingConfig(const std::type_info& slotType);

// Holds one configuration; using an empty slot throws. `T` may be incomplete except where the slot is filled.
template <class T>
class ConfigSlot
{
public:
    ConfigSlot& operator=(T config)
    {
        m_Config = std::make_shared<T>(std::move(config));
        return *this;
    }

    explicit operator bool() const { return m_Config != nullptr; }

    T* operator->() const
    {
        if (!m_Config)
            ThrowMissingConfig(typeid(ConfigSlot));
        return m_Config.get();
    }
    T& operator*() const { return *operator->(); }

private:
    std::shared_ptr<T> m_Config;
};

} // namespace Vexlo
