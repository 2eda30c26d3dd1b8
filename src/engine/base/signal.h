#pragma once

#include "engine/base/listener.h"

#include <memory>
#include <vector>

namespace Engine
{

// An event with any number of listeners, called in the order they were added:
//
//     button.onClick.Add(this, &Popup::Hide);
//     button.onClick.Add(this, [this] { ... });
//
// Changes made during a call take effect from the next one. An exception stops the call and reaches the caller.
template <class... Args>
class Signal
{
public:
    template <class Owner, class Callable>
    void Add(Owner* owner, Callable callable)
    {
        Add(Listener<Args...>(owner, std::move(callable)));
    }

    void Add(Listener<Args...> listener)
    {
        std::erase_if(Edit(), [](const auto& other) { return !other.id().owner(); });
        m_Listeners->push_back(std::move(listener));
    }

    // Removes the last listener that was added with this owner and member function.
    template <class Owner, class Method>
    void Remove(Owner* owner, Method method)
    {
        Remove(ListenerId(owner, method));
    }

    void Remove(const ListenerId& id)
    {
        if (const int index = LastIndexOf(id); index >= 0)
        {
            List& listeners = Edit();
            listeners.erase(listeners.begin() + index);
        }
    }

    // The way to remove lambdas.
    void RemoveAll(const Trackable* owner)
    {
        std::erase_if(Edit(), [owner](const auto& listener) { return listener.id().owner() == owner; });
    }

    void Clear() { m_Listeners.reset(); }

    bool Contains(const ListenerId& id) const { return LastIndexOf(id) >= 0; }
    int size() const { return m_Listeners ? static_cast<int>(m_Listeners->size()) : 0; }

    void operator()(Args... args) const
    {
        if (const std::shared_ptr<List> snapshot = m_Listeners)
            for (const auto& listener : *snapshot)
                listener(args...);
    }

private:
    using List = std::vector<Listener<Args...>>;

    // The list is copied only while a call is walking it.
    List& Edit()
    {
        if (m_Listeners.use_count() != 1)
            m_Listeners = m_Listeners ? std::make_shared<List>(*m_Listeners) : std::make_shared<List>();
        return *m_Listeners;
    }

    int LastIndexOf(const ListenerId& id) const
    {
        int index = size() - 1;
        while (index >= 0 && !(*m_Listeners)[index].id().SameAs(id))
            --index;
        return index;
    }

    std::shared_ptr<List> m_Listeners;
};

} // namespace Engine
