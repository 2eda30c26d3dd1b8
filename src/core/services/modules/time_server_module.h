#pragma once

#include "core/prelude.h"
#include "core/services/interfaces/time_service.h"
#include "platform/http/http_message.h"

namespace Vexlo
{

struct TimeData
{
    std::string unixtime;
};

// Asks the helper server for the time, which it gives as decimal Unix seconds.
class TimeServerModule : public ITimeServer
{
public:
    static constexpr std::string_view kRequestPath = "/helper/get_time_utc";

    // The routines run on `coroutiner`, which must own this module.
    explicit TimeServerModule(Component& coroutiner);

    // Empty while no helper server is set.
    static std::string REQUEST_URL();

    void SetCheckType(TimeCheckType checkType) override { m_TimeCheckType = checkType; }
    void RequestTimeAuto(float delayTime, ResultCallback callback) override;
    void RequestTimeNow(ResultCallback callback) override;
    bool IsHaveTimeNow() const override { return m_Now.has_value(); }
    Platform::DateTime GetTimeNowToLocal() const override;
    Platform::DateTime GetTimeNow() const override;
    void SetServerURL(std::string url) override;

    // Only under AllOnline is a failure passed on as one.
    void RaiseCallbacks(const ResultCallback& callback, bool result) const;

private:
    Routine IERequestAuto(ResultCallback callback);
    Routine IERequest(ResultCallback callback);
    void ReadReply(const Platform::HttpResponse& reply);

    Component& m_Coroutiner;
    std::string m_ServerUrl;
    std::optional<Platform::DateTime> m_Now; // UTC.
    RoutineHandle m_RequestCorou;
    std::optional<double> m_LastRequestTime;
    float m_TimeDelayRequest = 0.f;
    TimeCheckType m_TimeCheckType = TimeCheckType::AllOffline;
};

} // namespace Vexlo
