/*
 * Filters each message, prints it or holds it back, and hands it to the listeners, all through one
 * shared Sink. The levels are atomic, so a dropped message takes no lock; the rest of the Sink is
 * touched only under its mutex. That mutex is recursive, so a listener may itself log or
 * subscribe.
 */
#include "platform/log.h"

#include "platform/log_hold.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace Platform::Log
{
namespace
{

// Not a run state: other threads write here, and a test listens across restarts.
struct Sink
{
    std::atomic<Level> filter = Level::Info;
    std::atomic<Level> printFilter = Level::Info;
    std::recursive_mutex mutex;
    std::vector<const Listener*> listeners;
    std::optional<std::string> held;
};

Sink& sink()
{
    static auto* s_Sink = new Sink();
    return *s_Sink;
}

// Indexed by the value of Level, so the order must match the enum.
constexpr std::string_view kLevelNames[] = {"info", "warning", "error", "exception"};

// The caller must hold the mutex.
void Print(const std::string& lines)
{
    if (sink().held)
        *sink().held += lines;
    else
        std::fputs(lines.c_str(), stderr);
}

} // namespace

Subscription::Subscription(Listener listener) : m_Listener(std::move(listener))
{
    const std::scoped_lock lock(sink().mutex);
    sink().listeners.push_back(&m_Listener);
}

Subscription::~Subscription()
{
    const std::scoped_lock lock(sink().mutex);
    std::erase(sink().listeners, &m_Listener);
}

Hold::Hold()
{
    const std::scoped_lock lock(sink().mutex);
    sink().held.emplace();
}

Hold::~Hold()
{
    const std::scoped_lock lock(sink().mutex);
    sink().held.reset();
}

void Hold::Release()
{
    const std::scoped_lock lock(sink().mutex);
    // The exchange ends the hold before Print runs, so the text goes to standard error instead of
    // back into the hold. A second release prints nothing.
    Print(std::exchange(sink().held, std::nullopt).value_or(""));
}

void SetFilter(Level lowest)
{
    sink().filter = lowest;
}

Level filter()
{
    return sink().filter;
}

void SetPrintFilter(Level lowest)
{
    sink().printFilter = lowest;
}

void Write(Level level, std::string_view message)
{
    if (level < filter())
        return;

    const std::scoped_lock lock(sink().mutex);
    if (level >= sink().printFilter)
        Print(fmt::format("[{}] {}\n", kLevelNames[static_cast<int>(level)], message));
    // Walks by index because a listener may subscribe another, which can reallocate the vector.
    for (size_t i = 0; i < sink().listeners.size(); ++i)
        (*sink().listeners[i])(level, message);
}

} // namespace Platform::Log
