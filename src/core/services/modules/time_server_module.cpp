/*
 * Fetches the time over HTTP and answers time queries from the last good reply. RequestTimeAuto
 * starts a routine that checks once a frame whether the delay has passed and then calls
 * RequestTimeNow. That clears m_Now and starts IERequest, which waits for the reply, lets
 * ReadReply fill m_Now and reports the outcome. While m_Now is empty the getters fall back to the
 * platform clock, and IsHaveTimeNow tells the two cases apart.
 */
#include "core/services/modules/time_server_module.h"

#include "core/config/servers.h"
#include "core/text/parse.h"
#include "platform/clock.h"
#include "platform/http/http.h"

namespace Vexlo
{

namespace Clock = Platform::Clock;
using Platform::DateTime;

TimeServerModule::TimeServerModule(Component& coroutiner) : m_Coroutiner(coroutiner), m_ServerUrl(REQUEST_URL()) {}

std::string TimeServerModule::REQUEST_URL()
{
    return Platform::JoinUrl(servers().helperHost, kRequestPath);
}

void TimeServerModule::RequestTimeAuto(float delayTime, ResultCallback callback)
{
    m_TimeDelayRequest = delayTime;
    m_Coroutiner.StartRoutine(IERequestAuto(std::move(callback)));
}

void TimeServerModule::RequestTimeNow(ResultCallback callback)
{
    // One request at a time: a call made while another is running returns without invoking its
    // callback.
    if (m_RequestCorou.isRunning())
        return;

    // Stamped before the request is sent, so a failed attempt also waits out the full delay before
    // the automatic routine tries again.
    m_LastRequestTime = Clock::RealTime();
    m_Now.reset();
    if (m_TimeCheckType == TimeCheckType::AllOffline)
        SafeInvoke(callback, true);
    else
        m_RequestCorou = m_Coroutiner.StartRoutine(IERequest(std::move(callback)));
}

DateTime TimeServerModule::GetTimeNowToLocal() const
{
    return GetTimeNow().ToLocal();
}

DateTime TimeServerModule::GetTimeNow() const
{
    return m_Now.value_or(Clock::Now());
}

void TimeServerModule::SetServerURL(std::string url)
{
    m_ServerUrl = std::move(url);
    Log::Info("Set server url: {}", m_ServerUrl);
}

void TimeServerModule::RaiseCallbacks(const ResultCallback& callback, bool result) const
{
    SafeInvoke(callback, result || m_TimeCheckType != TimeCheckType::AllOnline);
}

Routine TimeServerModule::IERequestAuto(ResultCallback callback)
{
    while (true)
    {
        co_await NextFrame();
        // Guarded, so that one failing listener does not end the ticks for the rest of the run.
        if (!m_LastRequestTime || Clock::RealTime() - *m_LastRequestTime >= m_TimeDelayRequest)
            Log::Guarded([&] { RequestTimeNow(callback); });
    }
}

Routine TimeServerModule::IERequest(ResultCallback callback)
{
    const double startTime = Clock::RealTime();
    const Platform::HttpCall call = Platform::Http::Send(Platform::HttpRequest::Get(m_ServerUrl));
    co_await Until([&call] { return call.isDone(); });
    Log::Info("time run:{}", Clock::RealTime() - startTime);

    // Must come before the callbacks: IsHaveTimeNow looks at m_Now, which RequestTimeNow emptied
    // and only a good reply fills.
    ReadReply(call.response());
    RaiseCallbacks(callback, IsHaveTimeNow());
}

void TimeServerModule::ReadReply(const Platform::HttpResponse& reply)
{
    if (!reply.isOk())
        return Log::Info("Error get time server: {}", reply.error);

    Log::Info("TimeServer: {}", reply.body);
    const auto seconds = TryParse<std::int64_t>(reply.body);
    // A body that is not a whole number leaves m_Now empty, which then counts as a failed request.
    m_Now = seconds ? DateTime::FromUnixSeconds(*seconds) : std::nullopt;
    if (!m_Now)
        return Log::Info("error to long");

    Log::Info("Time Server now:{}", m_Now->ToString());
    Log::Info("Time Server to Local now:{}", m_Now->ToLocal().ToString());
}

} // namespace Vexlo
