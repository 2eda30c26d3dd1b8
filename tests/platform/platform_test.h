/*
 * Gives a test a fresh run that it can restart and whose time it moves by hand. A restart drops
 * the state of the run but keeps the folder, so what was saved is found again and what was only in
 * memory is gone. Logged messages are gathered by level, across restarts, until a test takes them.
 */
#pragma once

#include "platform/application.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/main_thread.h"
#include "platform/run_state.h"
#include "support/harness/temporary_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Platform
{

// A run on the virtual clock with a data folder of its own.
class PlatformTest : public testing::Test
{
protected:
    PlatformTest() { Restart(); }
    ~PlatformTest() override { ResetRunState(); }

    void Restart()
    {
        // Comes first, so that the clock and the folder set below belong to the new run.
        ResetRunState();
        Clock::UseVirtual(DateTime::FromParts(2026, 1, 5, 10));
        Application::Configure({.dataFolder = folder()});
    }

    static void Pass(double seconds)
    {
        // The clock moves in one leap and the queue is pumped once, after it.
        Clock::Advance(seconds);
        MainThread::Pump();
    }

    const std::filesystem::path& folder() const { return m_Folder.path(); }
    std::vector<std::string> TakeLog(Log::Level level) { return std::exchange(m_Logged[level], {}); }

private:
    TemporaryFolder m_Folder;
    std::map<Log::Level, std::vector<std::string>> m_Logged;
    // Declared last and so destroyed first, as its callback writes to the map above.
    Log::Subscription m_Log{
        [this](Log::Level level, std::string_view message) { m_Logged[level].emplace_back(message); }};
};

} // namespace Platform
