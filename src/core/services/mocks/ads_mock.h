/*
 * Stands in for an ad network. One flag, fixed at construction, decides both what Load reports and
 * what IsLoaded answers, so the two agree.
 */
#pragma once

#include "core/services/interfaces/ads_service.h"

namespace Vexlo
{

// Shows nothing, and reports every show as a completed view.
class AdsMock : public IAdsService
{
public:
    explicit AdsMock(bool isTestLoaded) : m_IsTestLoaded(isTestLoaded) {}

    std::string GetInfo(AdsEnum) const override { return "AdsMock"; }
    bool IsAcceptGDPR() const override { return true; }
    void Load(AdsEnum, AdsCallback loadCallback) override;
    void Show(AdsEnum, AdsCallback showCallback) override;
    // The callback is dropped, so no click is ever reported.
    void SetOnClick(AdsEnum, Callback) override {}
    bool IsLoaded(AdsEnum) const override { return m_IsTestLoaded; }
    void Hide(AdsEnum) override {}
    double GetEcpm(AdsEnum) const override { return 0.0; }
    float GetBannerHeight() const override;

private:
    bool m_IsTestLoaded;
};

} // namespace Vexlo
