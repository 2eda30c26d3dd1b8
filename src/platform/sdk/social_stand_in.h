/*
 * Implements the social SDK on top of a journal and one configurable start answer, so its calls
 * can be read back from disk.
 */
#pragma once

#include "platform/sdk/journal.h"
#include "platform/sdk/social_sdk.h"
#include "platform/sdk/stand_in.h"

namespace Platform
{

// Sends nothing: what it is given goes to "social.jsonl".
class SocialStandIn final : public SocialSdk
{
public:
    void Init(std::function<void()> onDone) override;
    bool isInitialized() const override { return m_IsInitialized; }
    std::string version() const override { return "stand-in"; }
    std::string appId() const override { return {}; }

    void ActivateApp() override;
    void SetAdvertiserTracking(bool isEnabled) override;
    void SetAdvertiserIdCollection(bool isEnabled) override;
    void LogAppEvent(const std::string& name, float valueToSum, const AnalyticParams& params) override;
    void LogPurchase(float amount, const std::string& currency) override;

    // Governs Init alone; if it stays silent, onDone is never called and m_IsInitialized keeps its
    // value.
    StandInBehaviour start;

private:
    Journal m_Journal{"social"};
    bool m_IsInitialized = false;
};

} // namespace Platform
