#pragma once

#include "core/services/interfaces/callbacks.h"
#include "engine/records/record.h"
#include "platform/date_time.h"

namespace Vexlo
{

// Splits a number of seconds into the parts of a countdown.
class ITimeService
{
public:
    virtual ~ITimeService() = default;

    virtual void SetTotalSeconds(int seconds) = 0;
    virtual int GetSeconds() const = 0;
    virtual int GetMinutes() const = 0;
    virtual int GetHours() const = 0;
    // "01:02:03", or "01 : 02 : 03", without the leading parts that are zero.
    virtual std::string GetTimeString(bool withSpace) const = 0;
};

enum class TimeCheckType
{
    AllOffline, // The server is never asked.
    AllOnline,  // A request that fails is a failure.
    Mix,        // A request that fails counts as a success, on the device's clock.
};
ENUM_NAMES(TimeCheckType, AllOffline, AllOnline, Mix)

// The time according to the helper server.
class ITimeServer
{
public:
    virtual ~ITimeServer() = default;

    virtual void SetCheckType(TimeCheckType checkType) = 0;
    // Asks in the next frame, and from then on whenever the last request is `delayTime` seconds old.
    virtual void RequestTimeAuto(float delayTime, ResultCallback callback) = 0;
    // Ignored, callback and all, while a request is running.
    virtual void RequestTimeNow(ResultCallback callback) = 0;
    virtual bool IsHaveTimeNow() const = 0;
    // The server's last answer, which does not advance; without one, the device's local time.
    virtual Platform::DateTime GetTimeNowToLocal() const = 0;
    virtual Platform::DateTime GetTimeNow() const = 0;
    virtual void SetServerURL(std::string url) = 0;
};

} // namespace Vexlo
