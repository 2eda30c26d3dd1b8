/*
 * Collects the platform's log lines in a bounded queue. The subscription made in the constructor
 * stamps each message with a time and hands it to AddLog; GetLog returns a copy, so its reader
 * needs no lock. One mutex guards the queue and the clock reading.
 */
#include "core/services/modules/save_log.h"

#include "platform/clock.h"
#include "platform/main_thread.h"

namespace Vexlo
{
namespace
{

using Platform::Log::Level;
using std::chrono::steady_clock;

Logs::Type TypeOf(Level level)
{
    switch (level)
    {
    case Level::Info:
        return Logs::Type::Log;
    case Level::Warning:
        return Logs::Type::Warning;
    case Level::Error:
        return Logs::Type::Error;
    case Level::Exception:
        break;
    }
    return Logs::Type::Exception;
}

} // namespace

SaveLog::SaveLog()
    : m_LastClockReading(Platform::Clock::Now()), m_LastClockReadAt(steady_clock::now()),
      m_Subscription([this](Level level, std::string_view message) {
          // TimeOfMessage releases the mutex before AddLog takes it. The mutex is not recursive,
          // so neither may be called with it held.
          AddLog(std::string(message), {}, TypeOf(level), TimeOfMessage().ToString());
      })
{}

void SaveLog::AddLog(std::string condition, std::string stackTrace, Logs::Type type, std::string dateTime)
{
    const std::scoped_lock lock(m_Mutex);
    // When full, the oldest line makes room for the new one.
    if (m_ListLogs.size() == kCapacity)
        m_ListLogs.pop_front();
    m_ListLogs.push_back({std::move(condition), std::move(stackTrace), type, std::move(dateTime)});
}

std::vector<Logs> SaveLog::GetLog() const
{
    const std::scoped_lock lock(m_Mutex);
    return {m_ListLogs.begin(), m_ListLogs.end()};
}

// Only the main thread may read the platform's clock; the others count on from its last reading.
Platform::DateTime SaveLog::TimeOfMessage()
{
    const std::scoped_lock lock(m_Mutex);
    if (!Platform::MainThread::isCurrent())
    {
        // A reading of 12:00:00 taken 3 seconds ago gives 12:00:03.
        const std::chrono::duration<double> sinceReading = steady_clock::now() - m_LastClockReadAt;
        return m_LastClockReading.AddSeconds(sinceReading.count());
    }
    m_LastClockReadAt = steady_clock::now();
    m_LastClockReading = Platform::Clock::Now();
    return m_LastClockReading;
}

} // namespace Vexlo
