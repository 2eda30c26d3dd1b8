/*
 * Runs work in a forked copy of the process and carries its result back as raw bytes through a
 * pipe. The constructor forks, the child writes and exits, and the parent blocks in `Receive`
 * until the bytes arrive. The destructor then waits for the child to end.
 */
#include "child_process.h"

#include <array>
#include <cstdio>
#include <fmt/format.h>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>

namespace Vexlo::Bench
{
namespace
{

[[noreturn]] void WorkAndExit(const std::function<void(int)>& work, int results)
{
    try
    {
        work(results);
    }
    catch (const std::exception& error)
    {
        fmt::print(stderr, "tarnlow-bench: {}\n", error.what());
    }
    // `_exit` skips the parent's destructors and exit handlers, which the copy also holds, so
    // buffered output must be flushed by hand.
    std::fflush(stdout);
    _exit(0);
}

} // namespace

ChildProcess::ChildProcess(const std::function<void(int)>& work)
{
    std::fflush(stdout);
    std::array<int, 2> ends{};
    const auto fail = [] { throw std::system_error(errno, std::generic_category(), "Cannot start a process"); };
    if (pipe(ends.data()) != 0)
        fail();
    m_Id = fork();
    if (m_Id < 0)
        fail();
    const auto [reading, writing] = ends;
    if (m_Id == 0)
        WorkAndExit(work, writing);
    // While the parent held this end, a child that died without writing would leave `Read` waiting
    // instead of returning zero bytes.
    close(writing);
    m_Results = reading;
}

ChildProcess::~ChildProcess()
{
    waitpid(m_Id, nullptr, 0);
    close(m_Results);
}

// Results are far smaller than a pipe's buffer, so each passes whole.
void ChildProcess::Write(int descriptor, std::span<const std::byte> bytes)
{
    if (write(descriptor, bytes.data(), bytes.size()) != std::ssize(bytes))
        throw std::runtime_error("A result could not be handed over");
}

void ChildProcess::Read(std::span<std::byte> bytes)
{
    if (read(m_Results, bytes.data(), bytes.size()) != std::ssize(bytes))
        throw std::runtime_error("A measurement failed");
}

} // namespace Vexlo::Bench
