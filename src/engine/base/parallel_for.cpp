#include "engine/base/parallel_for.h"

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>
#include <vector>

namespace Engine
{

void ParallelFor(size_t count, const std::function<void(size_t)>& work)
{
    // More would take longer to start than they save.
    constexpr size_t kMostThreads = 4;
    const size_t threads = std::min({count, kMostThreads, size_t{std::thread::hardware_concurrency()}});

    std::vector<std::exception_ptr> failures(count);
    std::atomic<size_t> next = 0;
    const auto takeTurns = [&] {
        for (size_t index = next++; index < count; index = next++)
        {
            try
            {
                work(index);
            }
            catch (...)
            {
                failures[index] = std::current_exception();
            }
        }
    };

    std::vector<std::jthread> helpers;
    try
    {
        while (helpers.size() + 1 < threads)
            helpers.emplace_back(takeTurns);
    }
    catch (const std::system_error&)
    {
        // The system has no thread to spare: fewer hands do all the work.
    }
    takeTurns();
    helpers.clear();

    for (const std::exception_ptr& failure : failures)
        if (failure)
            std::rethrow_exception(failure);
}

} // namespace Engine
