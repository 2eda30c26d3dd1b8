#pragma once

#include "engine/base/ref.h"

#include <array>
#include <bit>
#include <cstdint>
#include <functional>

namespace Engine
{

// Tells listeners apart: by their owner and, unless they are lambdas, by their member function.
class ListenerId
{
public:
    template <class Callable>
    ListenerId(const Trackable* owner, const Callable& callable) : m_Owner(owner)
    {
        if constexpr (std::is_member_function_pointer_v<Callable>)
            m_Method = std::bit_cast<MethodBits>(callable);
    }

    const Trackable* owner() const { return m_Owner.get(); }

    // A lambda equals nothing, not even itself.
    bool SameAs(const ListenerId& other) const
    {
        return m_Method != MethodBits{} && m_Method == other.m_Method && m_Owner == other.m_Owner;
    }

private:
    using MethodBits = std::array<uintptr_t, 2>;

    Ref<const Trackable> m_Owner;
    MethodBits m_Method{};
};

// A callback that never runs after its owner is gone. It is a member function of the owner or any
// callable, and takes either all of the arguments or none.
template <class... Args>
class Listener
{
public:
    template <class Owner, class Callable>
    Listener(Owner* owner, Callable callable) : m_Id(owner, callable), m_Call(Bind(owner, std::move(callable)))
    {}

    const ListenerId& id() const { return m_Id; }

    void operator()(Args... args) const
    {
        if (m_Id.owner())
            m_Call(args...);
    }

private:
    template <class Owner, class Callable>
    static std::function<void(Args...)> Bind(Owner* owner, Callable callable)
    {
        return [owner, callable = std::move(callable)]([[maybe_unused]] Args... args) mutable {
            (void)owner;
            if constexpr (!std::is_member_function_pointer_v<Callable> && std::invocable<Callable&, Args&...>)
                callable(args...);
            else if constexpr (!std::is_member_function_pointer_v<Callable>)
                callable();
            else if constexpr (std::invocable<Callable, Owner*, Args&...>)
                (owner->*callable)(args...);
            else
                (owner->*callable)();
        };
    }

    ListenerId m_Id;
    std::function<void(Args...)> m_Call;
};

} // namespace Engine
