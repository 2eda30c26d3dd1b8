/*
 * Keeps two lists of callbacks per event name, those that take the data and those that take
 * nothing, and notifies them in that order. Both lists have the same signature, so only the choice
 * made in Add tells them apart.
 */
#include "core/events/observer.h"

#include "core/events/by_name.h"
#include "platform/run_state.h"

namespace Vexlo::Observer
{
namespace
{

struct Callbacks
{
    Signal<const Data&> withData;
    Signal<const Data&> plain;
};

ByName<Callbacks>& board()
{
    return Platform::RunState<ByName<Callbacks>>();
}

} // namespace

void Detail::Add(std::string_view eventName, Listener<const Data&> callback, bool takesData)
{
    Signal<const Data&>& callbacks = takesData ? board()[eventName].withData : board()[eventName].plain;
    // Keeps a callback from being called twice per notification when its owner registers it again.
    if (!callbacks.Contains(callback.id()))
        callbacks.Add(std::move(callback));
}

void Detail::Remove(std::string_view eventName, const ListenerId& id)
{
    // The caller does not say which kind the callback is, so both lists are tried.
    board()[eventName].withData.Remove(id);
    board()[eventName].plain.Remove(id);
}

void RemoveAllObserver()
{
    // The entries stay: a notification may be walking one.
    for (auto& [name, callbacks] : board().entries)
        callbacks = {};
}

void Notify(std::string_view eventName, const Data& data)
{
    // The reference stays valid if a callback adds another name, because entries never move.
    const Callbacks& callbacks = board()[eventName];
    callbacks.withData(data);
    callbacks.plain(data);
}

int ListenerCount()
{
    int count = 0;
    for (const auto& [name, callbacks] : board().entries)
        count += callbacks.withData.size() + callbacks.plain.size();
    return count;
}

} // namespace Vexlo::Observer
