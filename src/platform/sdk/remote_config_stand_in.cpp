#include "platform/sdk/remote_config_stand_in.h"

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/http/http.h"
#include "platform/main_thread.h"
#include "platform/run_state.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace Platform
{
namespace
{

constexpr int kMaxNesting = 32;

// A value that is not a string is handed on as its JSON text.
std::optional<RemoteConfigSdk::Values> Parse(const std::string& text)
{
    using Json = nlohmann::ordered_json;
    // Writing a value out recurses, so a reply must not choose the depth.
    bool isTooDeep = false;
    // The top object has depth 0 and its members depth 1, so a value inside 33 nested containers
    // is refused. The flag stays set, so all that follows is dropped, and it is tested afterwards
    // because dropping parts alone could leave a valid-looking object.
    const auto limitDepth = [&isTooDeep](int depth, Json::parse_event_t, Json&) {
        isTooDeep |= depth > kMaxNesting;
        return !isTooDeep;
    };
    // The last argument makes bad JSON give a discarded value instead of an exception, and
    // is_object() is false for that.
    const Json document = Json::parse(text, limitDepth, false);
    if (isTooDeep || !document.is_object())
        return std::nullopt;

    RemoteConfigSdk::Values values;
    for (const auto& [key, value] : document.items())
    {
        // {"a":1,"b":null,"c":{"d":true}} gives a as 1 and c as {"d":true}. A null is left out, so
        // the default for b can show through.
        if (!value.is_null())
            values[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    return values;
}

} // namespace

RemoteConfigSdk& RemoteConfigSdk::Get()
{
    return RunState<RemoteConfigStandIn>();
}

void RemoteConfigStandIn::SetDefaults(Values defaults, Done onDone)
{
    m_Defaults = std::move(defaults);
    MainThread::Post(std::move(onDone));
}

void RemoteConfigStandIn::SetFetchSettings(RemoteFetchSettings settings, Done onDone)
{
    m_Settings = std::move(settings);
    MainThread::Post(std::move(onDone));
}

void RemoteConfigStandIn::Fetch(TimeSpan cacheExpiry, Done onDone)
{
    // An expiry of zero skips this test and asks for fresh values. With a fetch accepted at 100 s
    // and an expiry of 60 s, calls before 160 s end here and leave the last status as it was.
    if (cacheExpiry > TimeSpan() && Clock::Now() < m_LastFetch.fetchTime + cacheExpiry)
        return MainThread::Post(std::move(onDone));

    // The interval counts from the last accepted fetch, since failures do not move fetchTime.
    m_LastFetch.throttleEnd = m_LastFetch.fetchTime + m_Settings.minimumInterval;
    if (m_Settings.minimumInterval > TimeSpan() && Clock::Now() < m_LastFetch.throttleEnd)
    {
        NoteFailure(RemoteFetchInfo::FailureReason::Throttled);
        return MainThread::Post(std::move(onDone));
    }

    // The answer and the time-out race; the first to arrive ends the fetch.
    m_LastFetch.status = RemoteFetchInfo::Status::Pending;
    // The flag is shared because the function is copied into both callbacks; a plain bool would
    // give each copy its own.
    const OnText finish = [this, onDone, isOver = std::make_shared<bool>(false)](const auto& text) {
        if (std::exchange(*isOver, true))
            return;
        Accept(text);
        onDone();
    };
    fetch.Answer([this, finish](const SdkError& error) { error ? finish(std::nullopt) : ReadSource(finish); });
    MainThread::PostDelayed(m_Settings.timeout.totalSeconds(), [finish] { finish(std::nullopt); });
}

RemoteConfigSdk::Values RemoteConfigStandIn::values() const
{
    Values values = m_Active;
    // insert skips keys that are already there, so an active value wins over its default.
    values.insert(m_Defaults.begin(), m_Defaults.end());
    return values;
}

void RemoteConfigStandIn::ReadSource(const OnText& onText) const
{
    const std::string& source = m_Settings.source;
    // An empty object takes the normal path through Accept, so it also clears what was fetched
    // earlier.
    if (source.empty())
        return onText("{}");
    if (!source.starts_with("http://") && !source.starts_with("https://"))
        return onText(ReadFile(source));

    HttpRequest request = HttpRequest::Get(source);
    request.timeout = m_Settings.timeout.totalSeconds();
    Http::Send(std::move(request), [onText](const HttpResponse& response) {
        onText(response.isOk() ? std::optional(response.body) : std::nullopt);
    });
}

void RemoteConfigStandIn::Accept(const std::optional<std::string>& text)
{
    auto values = text ? Parse(*text) : std::nullopt;
    // A failure leaves m_Fetched and fetchTime alone, so Activate can still use the last good set.
    if (!values)
        return NoteFailure(RemoteFetchInfo::FailureReason::Error);
    m_Fetched = std::move(*values);
    m_LastFetch.status = RemoteFetchInfo::Status::Success;
    m_LastFetch.failureReason = RemoteFetchInfo::FailureReason::None;
    m_LastFetch.fetchTime = Clock::Now();
}

void RemoteConfigStandIn::NoteFailure(RemoteFetchInfo::FailureReason reason)
{
    m_LastFetch.status = RemoteFetchInfo::Status::Failure;
    m_LastFetch.failureReason = reason;
}

} // namespace Platform
