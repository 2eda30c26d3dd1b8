#pragma once

#include "engine/records/record.h"
#include "platform/date_time.h"
#include "platform/log.h"

#include <chrono>
#include <deque>
#include <mutex>
#include <vector>

namespace Vexlo
{

// One line of the support log.
struct Logs
{
    // The numbers are part of the support file's format.
    enum class Type
    {
        Error,
        Assertion,
        Warning,
        Log,
        Exception
    };

    std::string condition;
    std::string stackTrace;
    Type type = Type::Log;
    std::string dateTime;

    RECORD(Logs, condition, stackTrace, type, dateTime)
};

// Keeps the most recent lines of the platform's log for as long as it lives. Any thread may log.
class SaveLog
{
public:
    static constexpr size_t kCapacity = 2000;

    SaveLog();

    void AddLog(std::string condition, std::string stackTrace, Logs::Type type, std::string dateTime);
    std::vector<Logs> GetLog() const;

private:
    Platform::DateTime TimeOfMessage();

    mutable std::mutex m_Mutex;
    std::deque<Logs> m_ListLogs;
    Platform::DateTime m_LastClockReading;
    std::chrono::steady_clock::time_point m_LastClockReadAt;
    Platform::Log::Subscription m_Subscription; // Last, so that no message arrives while the rest is not there.
};

} // namespace Vexlo
