/*
 * Starts the attribution SDK and sends it the game events that have a token. PushEvent finds the
 * token in DictEvent and adds revenue for names in the list given to SetListEventRev. Both are
 * filled from outside, and while DictEvent is empty no event is sent.
 */
#include "services/analytics/adjust_analytic_module.h"

#include "core/prelude.h"
#include "core/text/parse.h"
#include "platform/application.h"
#include "platform/sdk/attribution_sdk.h"
#include "platform/settings/settings_store.h"

namespace Vexlo
{
namespace
{

using Platform::AttributionSdk;

// The log goes to support with the player's mail, and whoever has a token can forge reports.
std::string_view Masked(std::string_view token)
{
    // The log still shows whether there was a token at all.
    return IsBlank(token) ? "null" : "****";
}

std::string CurrencyOf(const AnalyticParams& param)
{
    const AnalyticParams::Value* code = param.Find("currencyCode");
    // The parameter can hold one of several types, so whichever it holds is turned into text.
    return code ? std::visit([](const auto& held) { return fmt::to_string(held); }, *code) : "USD";
}

} // namespace

void AdjustAnalyticModule::InitAdjust(const std::string& androidID, const std::string& iosID)
{
    AppID = Platform::Application::isAndroid() ? androidID : iosID;
    Log::Info("Attribution app token: {}", Masked(AppID));

    AttributionSdk& sdk = AttributionSdk::Get();
    sdk.Start({.appToken = AppID,
               .isSandbox = Platform::Settings().GetInt(ADJUST_SANDBOX, 0) == 1,
               .isLogSuppressed = true,
               .tracksPreinstall = true,
               .sendsInBackground = false,
               .buffersEvents = false,
               .opensDeferredDeepLinks = false});
    sdk.TrackDataSharing(true);
    Log::Info("Attribution data sharing is on");
    Log::Info("Attribution SDK version: {}", sdk.version());
}

void AdjustAnalyticModule::PushEvent(const std::string& eventName, float value, const AnalyticParams& param)
{
    const auto token = TokenOf(eventName);
    // The uniqueness check must come last, because it records the event as pushed when it lets it
    // through. Placed earlier, it would use up a unique event that is then dropped for want of a
    // token or because the module is disabled.
    if (IsDisable() || !token || CheckPushedUniqueEvent(eventName, AnalyticDataParamType::Adjust))
        return;

    Platform::AttributionEvent event{.token = *token};
    // For a listed event, a value of 4.99 with currencyCode "EUR" goes out as revenue of 4.99 EUR;
    // for any other event the value is not sent.
    if (std::ranges::count(m_ListEventRev, eventName) > 0)
        event.revenue = {value, CurrencyOf(param)};
    AttributionSdk::Get().TrackEvent(event);

    Log::Info("Attribution event {}, token {}", eventName, Masked(*token));
    if (event.revenue)
        Log::Info("Attribution revenue: {} {}", value, event.revenue->currency);
}

std::optional<std::string> AdjustAnalyticModule::TokenOf(const std::string& eventName) const
{
    const auto token = DictEvent.find(eventName);
    return token == DictEvent.end() ? std::nullopt : std::optional(token->second);
}

} // namespace Vexlo
