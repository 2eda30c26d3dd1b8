#pragma once

#include <any>
#include <concepts>
#include <string>
#include <type_traits>

namespace Vexlo
{

// One value of any type that travels with an event, or none. Text always travels as a `std::string`.
class Payload
{
public:
    Payload() = default;

    template <class T>
        requires(!std::same_as<T, Payload>)
    Payload(T value)
    {
        if constexpr (std::convertible_to<T, std::string_view>)
            m_Value = std::string(value);
        else
            m_Value = std::move(value);
    }

    bool isEmpty() const { return !m_Value.has_value(); }

    // Null when the value is of another type, or missing.
    template <class T>
    const T* TryAs() const
    {
        return std::any_cast<T>(&m_Value);
    }

    template <class T>
    const T& As() const
    {
        if (!TryAs<T>())
            ThrowNot(typeid(T));
        return *TryAs<T>();
    }

    // Lets a listener declare the type it expects as its parameter.
    template <class T>
    operator const T&() const
    {
        return As<T>();
    }

private:
    [[noreturn]] void ThrowNot(const std::type_info& expected) const;

    std::any m_Value;
};

} // namespace Vexlo
