#pragma once

#include <functional>
#include <span>
#include <sys/types.h>
#include <type_traits>

namespace Vexlo::Bench
{

// Work done in a copy of this process. The benchmark's own process never starts the game, so each measurement finds
// the caches empty and the memory unused, as a player's game does.
class ChildProcess
{
public:
    // `work` writes its result to the file descriptor that it is given.
    explicit ChildProcess(const std::function<void(int)>& work);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    template <class Result>
        requires std::is_trivially_copyable_v<Result>
    static void Send(int descriptor, const Result& result)
    {
        Write(descriptor, std::as_bytes(std::span(&result, 1)));
    }

    // Waits for the next result. Throws if the work has failed.
    template <class Result>
        requires std::is_trivially_copyable_v<Result>
    Result Receive()
    {
        Result result;
        Read(std::as_writable_bytes(std::span(&result, 1)));
        return result;
    }

private:
    static void Write(int descriptor, std::span<const std::byte> bytes);
    void Read(std::span<std::byte> bytes);

    pid_t m_Id = 0;
    int m_Results = -1;
};

template <class Work>
auto InChildProcess(Work work)
{
    return ChildProcess([&](int results) { ChildProcess::Send(results, work()); }).Receive<decltype(work())>();
}

} // namespace Vexlo::Bench
