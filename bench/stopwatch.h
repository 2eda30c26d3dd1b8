#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

namespace Vexlo::Bench
{

using Milliseconds = std::chrono::duration<double, std::milli>;

// Real time, on a clock that all processes share.
class Stopwatch
{
public:
    double elapsedMs() const { return Milliseconds(std::chrono::steady_clock::now() - m_Start).count(); }

private:
    std::chrono::steady_clock::time_point m_Start = std::chrono::steady_clock::now();
};

// The value that this share of the samples does not exceed.
inline double Percentile(std::vector<double> samples, double share)
{
    std::ranges::sort(samples);
    return samples.at(std::min(static_cast<size_t>(share * samples.size()), samples.size() - 1));
}

// Whatever else the machine is doing spoils single measurements.
template <class Measure>
double MedianOfRuns(Measure measure)
{
    constexpr int kRuns = 5;
    std::vector<double> samples(kRuns);
    std::ranges::generate(samples, measure);
    return Percentile(std::move(samples), 0.5);
}

} // namespace Vexlo::Bench
