/*
 * Puts events into the analytics SDK's form and sends them, or holds them with the user properties
 * until the SDK is ready. `PushCachedEvents` then replays both through the ordinary methods. The
 * ignore list and the once-only mark are therefore applied when an event is sent, not when it is
 * cached.
 */
#include "services/analytics/firebase_analytic_module.h"

#include "core/prelude.h"
#include "platform/sdk/analytics_sdk.h"

namespace Vexlo
{
namespace
{

using Platform::AnalyticsSdk;

// Works on its own copy: "level-win 2" goes out as "level_win_2", while the caller keeps the
// original spelling.
std::string SdkName(std::string eventName)
{
    std::ranges::replace(eventName, ' ', '_');
    std::ranges::replace(eventName, '-', '_');
    return eventName;
}

// An event that belongs to a level has the level as its value. The SDK knows no switches, only numbers.
AnalyticParams SdkParams(float value, const AnalyticParams& param)
{
    // A level outranks the event's value: with "level" at 12 and a value of 1, the SDK's value is
    // 12.
    const auto* level = param.FindAs<std::int64_t>("level");
    AnalyticParams converted{{AnalyticsSdk::kValueParam, level ? static_cast<float>(*level) : value},
                             {AnalyticsSdk::kCurrencyParam, "USD"}};
    for (const auto& [name, held] : param)
    {
        const bool* flag = std::get_if<bool>(&held);
        // True goes out as 1 and false as 0; other values pass unchanged.
        converted.Set(name, flag ? AnalyticParams::Value(std::int64_t{*flag}) : held);
    }
    return converted;
}

} // namespace

void FirebaseAnalyticModule::PushCachedEvents()
{
    if (IsDisable() || !IsFirebaseReady())
        return;
    ReplayCache();
    // The map is emptied before the walk, so `SetUserProperty` can write to the member without
    // disturbing the loop.
    for (const auto& [name, property] : std::exchange(m_CacheSetProperty, {}))
        SetUserProperty(name, property);
}

void FirebaseAnalyticModule::PushEvent(const std::string& eventName, float value, const AnalyticParams& param)
{
    if (IsDisable())
        return;
    if (!IsFirebaseReady())
        return Cache({eventName, value, param});
    // Both tests use the game's spelling, not the SDK's. The ignore list comes first, so an
    // ignored event is not marked as sent.
    if (std::ranges::count(m_ListIgnoredEvent, eventName) > 0 ||
        CheckPushedUniqueEvent(eventName, AnalyticDataParamType::Firebase))
        return;

    Log::Info("Analytics event {}: {}", eventName, value);
    AnalyticsSdk::Get().LogEvent(SdkName(eventName), SdkParams(value, param));
}

void FirebaseAnalyticModule::SetUserProperty(const std::string& name, const std::string& property)
{
    if (IsDisable())
        return;
    if (IsFirebaseReady())
        AnalyticsSdk::Get().SetUserProperty(name, property);
    else
        m_CacheSetProperty[name] = property;
}

void FirebaseAnalyticModule::RequestPseudoId(std::function<void(const std::string& id)> callback)
{
    AnalyticsSdk::Get().RequestInstanceId([callback = std::move(callback)](const std::optional<std::string>& id) {
        if (id)
            SafeInvoke(callback, *id);
    });
}

} // namespace Vexlo
