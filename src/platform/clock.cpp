/*
 * Supplies wall time and real time, from the system or from a virtual clock that moves only
 * through Advance. Both modes share one state per run. The wall shift is added to UtcNow in either
 * mode and never reaches RealTime, so moving the wall clock cannot disturb measured durations.
 */
#include "platform/clock.h"

#include "platform/run_state.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>

namespace Platform::Clock
{
namespace
{

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;

// Puts the process into a time zone for as long as it lives.
class TimeZoneOverride
{
public:
    explicit TimeZoneOverride(const std::string& zone)
    {
        // Stays empty if the variable was not set, and the destructor then unsets it instead of
        // leaving an empty value.
        if (const char* previous = std::getenv(kVariable))
            m_Previous = previous;
        Apply(zone);
    }
    // A copy would restore the old zone a second time, at the wrong moment.
    TimeZoneOverride(const TimeZoneOverride&) = delete;
    TimeZoneOverride& operator=(const TimeZoneOverride&) = delete;
    ~TimeZoneOverride() { Apply(m_Previous); }

private:
    static constexpr const char* kVariable = "TZ";

    static void Apply(const std::optional<std::string>& zone)
    {
        if (zone)
            setenv(kVariable, zone->c_str(), 1);
        else
            unsetenv(kVariable);
        // Makes the C library read the changed variable.
        tzset();
    }

    std::optional<std::string> m_Previous;
};

struct ClockState
{
    std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
    std::optional<DateTime> virtualStart; // UTC; set in virtual mode only.
    TimeSpan virtualElapsed;
    TimeSpan wallShift;
    std::optional<TimeZoneOverride> zone;
};

ClockState& State()
{
    return RunState<ClockState>();
}

DateTime SystemUtcNow()
{
    const auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return *DateTime::FromUnixSeconds(0) + TimeSpan(sinceEpoch.count());
}

} // namespace

DateTime Now()
{
    return UtcNow().ToLocal();
}

DateTime UtcNow()
{
    const ClockState& state = State();
    // A virtual start at 12:00:00 with 30 s elapsed and a shift of one hour gives 13:00:30, while
    // RealTime says 30.
    return (IsVirtual() ? *state.virtualStart + state.virtualElapsed : SystemUtcNow()) + state.wallShift;
}

double RealTime()
{
    const ClockState& state = State();
    if (IsVirtual())
        return state.virtualElapsed.totalSeconds();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - state.started).count();
}

void UseVirtual(DateTime start, const std::string& timeZone)
{
    ClockState& state = State();
    // The zone must be in place before ToUtc, which reads a local start in it. On a repeated call,
    // emplace first destroys the old override, so the zone remembered is again the original one.
    state.zone.emplace(timeZone);
    state.virtualStart = start.ToUtc();
    state.virtualElapsed = {};
    state.wallShift = {};
}

bool IsVirtual()
{
    return State().virtualStart.has_value();
}

void Advance(double seconds)
{
    // Zero and negative spans are ignored, so virtual real time cannot run backwards. Seconds are
    // rounded to whole ticks.
    if (IsVirtual() && seconds > 0)
        State().virtualElapsed += TimeSpan(std::llround(seconds * TimeSpan::kTicksPerSecond));
}

void MoveWallClock(TimeSpan span)
{
    State().wallShift += span;
}

} // namespace Platform::Clock
