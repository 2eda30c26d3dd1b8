/*
 * Writes each app event, purchase and consent switch to a journal as a named record. Init only
 * sets the flag that isInitialized() reports; the records are written whether or not it has run.
 */
#include "platform/sdk/social_stand_in.h"

#include "platform/run_state.h"

namespace Platform
{

SocialSdk& SocialSdk::Get()
{
    return RunState<SocialStandIn>();
}

void SocialStandIn::Init(std::function<void()> onDone)
{
    start.Answer([this, onDone](const SdkError& error) {
        // Set before onDone, so that the callback can already ask isInitialized(). A later failing
        // Init sets it back to false.
        m_IsInitialized = !error;
        onDone();
    });
}

void SocialStandIn::ActivateApp()
{
    m_Journal.Append("activate");
}

void SocialStandIn::SetAdvertiserTracking(bool isEnabled)
{
    m_Journal.Append("advertiserTracking", {{"enabled", isEnabled}});
}

void SocialStandIn::SetAdvertiserIdCollection(bool isEnabled)
{
    m_Journal.Append("advertiserIdCollection", {{"enabled", isEnabled}});
}

void SocialStandIn::LogAppEvent(const std::string& name, float valueToSum, const AnalyticParams& params)
{
    m_Journal.Append("event", {{"name", name}, {"value", valueToSum}}, params);
}

void SocialStandIn::LogPurchase(float amount, const std::string& currency)
{
    m_Journal.Append("purchase", {{"value", amount}, {"currency", currency}});
}

} // namespace Platform
