#pragma once

#include <concepts>
#include <cstddef>
#include <stdexcept>
#include <typeinfo>
#include <utility>

namespace Engine
{

namespace Detail
{

// Shared by a target and its handles; the last of them frees it.
struct Life
{
    int holders = 1;
    bool isAlive = true;

    static Life* Hold(Life* life)
    {
        if (life)
            ++life->holders;
        return life;
    }

    static void Release(Life* life)
    {
        if (life && --life->holders == 0)
            delete life;
    }
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& refType);

} // namespace Detail

// The base of whatever a `Ref` can point at. Main thread only.
class Trackable
{
public:
    Trackable() = default;
    // Handles stay with the object they were taken from.
    Trackable(const Trackable&) {}
    Trackable& operator=(const Trackable&) { return *this; }

protected:
    ~Trackable()
    {
        if (m_Life)
            m_Life->isAlive = false;
        Detail::Life::Release(m_Life);
    }

private:
    template <class>
    friend class Ref;

    Detail::Life* life() const { return m_Life ? m_Life : m_Life = new Detail::Life(); }

    mutable Detail::Life* m_Life = nullptr;
};

class EmptyRefError : public std::logic_error
{
public:
    using std::logic_error::logic_error;
};

// A checked weak handle: it goes empty when its target is destroyed, and using an empty one throws.
// `T` may be incomplete except where a handle is made from a pointer or a reference.
template <class T>
class Ref
{
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : Ref(&target) {}
    Ref(T* target)
        : m_Target(target), m_Life(target ? Detail::Life::Hold(static_cast<const Trackable*>(target)->life()) : nullptr)
    {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : m_Target(other.get()), m_Life(Detail::Life::Hold(other.m_Life))
    {}

    Ref(const Ref& other) : m_Target(other.m_Target), m_Life(Detail::Life::Hold(other.m_Life)) {}
    Ref(Ref&& other) noexcept : m_Target(other.m_Target), m_Life(std::exchange(other.m_Life, nullptr)) {}
    ~Ref() { Detail::Life::Release(m_Life); }

    Ref& operator=(Ref other) noexcept
    {
        std::swap(m_Target, other.m_Target);
        std::swap(m_Life, other.m_Life);
        return *this;
    }

    // Null when empty.
    T* get() const { return m_Life && m_Life->isAlive ? m_Target : nullptr; }
    explicit operator bool() const { return get() != nullptr; }

    T* operator->() const
    {
        if (!get())
            Detail::ThrowEmptyRef(typeid(Ref));
        return m_Target;
    }
    T& operator*() const { return *operator->(); }

    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }

private:
    template <class>
    friend class Ref;

    T* m_Target = nullptr;
    Detail::Life* m_Life = nullptr;
};

} // namespace Engine
