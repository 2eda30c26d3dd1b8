#pragma once

#include "core/prelude.h"
#include "core/services/interfaces/ads_service.h"

#include <map>

namespace Vexlo
{

// Stands in front of several ads services. For a format in eCPM mode it loads them one at a time until one has an
// ad, and shows the ad that pays best; any other format goes to the default service. They must all outlive it.
class EcpmAdsModule final : public IAdsService
{
public:
    EcpmAdsModule(Component& loadRunner, IAdsService& defaultAds, std::vector<IAdsService*> listAds);
    ~EcpmAdsModule() override { m_LoadCoroutine.Stop(); }

    void SetUseEcpm(AdsEnum adsType, bool isUseEcpm) { m_IsUseEcpm[adsType] = isUseEcpm; }
    bool IsUseEcpm(AdsEnum adsType) const { return m_IsUseEcpm.contains(adsType) && m_IsUseEcpm.at(adsType); }

    std::string GetInfo(AdsEnum adsType) const override { return m_DefaultAds.GetInfo(adsType); }
    bool IsAcceptGDPR() const override { return m_DefaultAds.IsAcceptGDPR(); }
    // In eCPM mode the callback is not used, and the search for any earlier format ends.
    void Load(AdsEnum adsType, AdsCallback loadCallback) override;
    void Show(AdsEnum adsType, AdsCallback showCallback) override;
    void SetOnClick(AdsEnum adsType, Callback clickCallback) override;
    bool IsLoaded(AdsEnum adsType) const override;
    void Hide(AdsEnum adsType) override;
    double GetEcpm(AdsEnum adsType) const override { return m_DefaultAds.GetEcpm(adsType); }
    float GetBannerHeight() const override { return m_DefaultAds.GetBannerHeight(); }

private:
    // The listed services if the format is in eCPM mode, and then the default one.
    std::vector<IAdsService*> ServicesFor(AdsEnum adsType) const;
    Routine LoadInTurn(AdsEnum adsType);
    // Whether there is an ad already that makes asking the service at this index pointless.
    bool HasAdUpTo(size_t index, AdsEnum adsType) const;

    std::vector<IAdsService*> m_ListEcpmAds;
    IAdsService& m_DefaultAds;
    Ref<Component> m_LoadRunner;
    RoutineHandle m_LoadCoroutine;
    std::map<AdsEnum, bool> m_IsUseEcpm;
};

} // namespace Vexlo
