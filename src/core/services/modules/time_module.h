/*
 * Holds a number of seconds as a time span, from which the parts and the countdown texts are read.
 */
#pragma once

#include "core/services/interfaces/time_service.h"

namespace Vexlo
{

class TimeModule : public ITimeService
{
public:
    void SetTotalSeconds(int seconds) override { m_Span = Platform::TimeSpan::FromSeconds(seconds); }
    int GetSeconds() const override { return m_Span.seconds(); }
    int GetMinutes() const override { return m_Span.minutes(); }
    // Full days are split off: 90,000 seconds give 1 here, and the text reads "01:01:00:00".
    int GetHours() const override { return m_Span.hours(); }
    std::string GetTimeString(bool withSpace) const override { return Format(withSpace, 1); }
    // Never shorter than hours, minutes and seconds.
    std::string GetTimeStringMin3(bool withSpace) const { return Format(withSpace, 3); }

private:
    std::string Format(bool withSpace, size_t leastParts) const;

    Platform::TimeSpan m_Span;
};

} // namespace Vexlo
