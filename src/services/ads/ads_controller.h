#pragma once

#include "core/lifecycle/controller.h"

namespace Vexlo
{

// Sizes the banner's backdrops once advertising is ready, and offers an interstitial between two levels.
class AdsController : public Controller, public IEventListener, public IEventAwake, public IEventStart
{
public:
    void UpdateWhiteBannerSize();

    void BehaviourAwake() override {}
    void BehaviourStart() override;
    void OnEventRaise(std::string_view gameEvent, const EventParam& param) override;

private:
    // Across and down.
    static Vec2 GetNativeDPI();
    static void LogScreen(float bannerHeight, float referenceHeight);
};

} // namespace Vexlo
