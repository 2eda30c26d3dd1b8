#pragma once

#include "platform/date_time.h"

#include <functional>
#include <map>
#include <string>

namespace Platform
{

struct RemoteFetchSettings
{
    std::string source; // A web address or a file that holds a JSON object; empty when there is none.
    TimeSpan timeout = TimeSpan(60 * TimeSpan::kTicksPerSecond);
    TimeSpan minimumInterval = {}; // A fetch sooner than this after a successful one is throttled.
};

struct RemoteFetchInfo
{
    enum class Status
    {
        Pending,
        Success,
        Failure
    };
    enum class FailureReason
    {
        None,
        Throttled,
        Error
    };

    Status status = Status::Pending;
    FailureReason failureReason = FailureReason::None;
    DateTime fetchTime; // Of the last success.
    DateTime throttleEnd;
};

// The remote-configuration service. Its callbacks come later, on the main thread.
class RemoteConfigSdk
{
public:
    using Values = std::map<std::string, std::string, std::less<>>;
    using Done = std::function<void()>;

    static RemoteConfigSdk& Get();
    virtual ~RemoteConfigSdk() = default;

    virtual void SetDefaults(Values defaults, Done onDone) = 0;
    virtual void SetFetchSettings(RemoteFetchSettings settings, Done onDone) = 0;
    virtual const RemoteFetchSettings& fetchSettings() const = 0;

    // Ends within the time-out; `lastFetch` then says how it went. Values younger than `cacheExpiry` are kept.
    virtual void Fetch(TimeSpan cacheExpiry, Done onDone) = 0;
    virtual const RemoteFetchInfo& lastFetch() const = 0;

    // Makes the fetched values the ones in use.
    virtual void Activate() = 0;
    // Every known key, with its activated value or else its default.
    virtual Values values() const = 0;
};

} // namespace Platform
