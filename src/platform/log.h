#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include <fmt/format.h>

// The platform's log: standard error, and whoever subscribes. Safe from any thread.
namespace Platform::Log
{

enum class Level
{
    Info,
    Warning, // Worth a place in the support file.
    Error,   // From here on, worth showing on a player's terminal.
    Exception,
};

using Listener = std::function<void(Level level, std::string_view message)>;

// Hears every message that passes the filter, on the thread that logged it, for as long as it lives.
class Subscription
{
public:
    explicit Subscription(Listener listener);
    ~Subscription();
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;

private:
    Listener m_Listener;
};

// Messages below this level are dropped.
void SetFilter(Level lowest);
Level filter();

// Messages below this level are kept off standard error; subscribers still hear them.
void SetPrintFilter(Level lowest);

void Write(Level level, std::string_view message);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args)
{
    if (filter() == Level::Info)
        Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

// Runs a callback whose failure must not stop its caller; an exception is logged. Tells whether it succeeded.
template <class Callback>
bool Guarded(Callback&& callback)
{
    try
    {
        callback();
        return true;
    }
    catch (const std::exception& exception)
    {
        Write(Level::Exception, exception.what());
        return false;
    }
}

} // namespace Platform::Log
