/*
 * Chooses between ads services by what their ads pay. Loading walks the list in a coroutine,
 * asking one service, waiting, and looking for a loaded ad before asking the next; showing
 * compares all loaded ads, the default service's included. Clicks, hiding and the loaded check go
 * to the same set of services, built by ServicesFor.
 */
#include "services/ads/ecpm_ads_module.h"

#include "engine/records/reflect.h"

namespace Vexlo
{

ENUM_NAMES(AdsEnum, BANNER_TOP, BANNER_BOTTOM, INTERSTITIAL, REWARD)

namespace
{

// Real time that a service gets before the next one is asked.
constexpr float kLoadGapSeconds = 2.5f;

void LogEcpm(AdsEnum adsType, std::string_view text, const IAdsService& ads)
{
    Log::Info("{}{}{}", EnumName(adsType), text, ads.GetEcpm(adsType));
}

} // namespace

EcpmAdsModule::EcpmAdsModule(Component& loadRunner, IAdsService& defaultAds, std::vector<IAdsService*> listAds)
    : m_ListEcpmAds(std::move(listAds)), m_DefaultAds(defaultAds), m_LoadRunner(loadRunner)
{}

void EcpmAdsModule::Load(AdsEnum adsType, AdsCallback loadCallback)
{
    if (!IsUseEcpm(adsType))
        return m_DefaultAds.Load(adsType, std::move(loadCallback));
    // One handle serves all formats, so the running search must end before its handle is replaced.
    m_LoadCoroutine.Stop();
    m_LoadCoroutine = m_LoadRunner->StartRoutine(LoadInTurn(adsType));
}

Routine EcpmAdsModule::LoadInTurn(AdsEnum adsType)
{
    for (size_t i = 0; i < m_ListEcpmAds.size(); ++i)
    {
        IAdsService& ads = *m_ListEcpmAds[i];
        if (ads.GetInfo(adsType).empty())
            continue;
        // The check covers this service too, so one that still holds an ad is not asked again. If
        // the second of three services gets an ad within its wait, the third is not asked: the
        // search ends here about 5 seconds after it began.
        if (HasAdUpTo(i, adsType))
            co_return;
        LogEcpm(adsType, " Load ads ecpm:", ads);
        ads.Load(adsType, {});
        co_await RealSeconds(kLoadGapSeconds);
    }
}

bool EcpmAdsModule::HasAdUpTo(size_t index, AdsEnum adsType) const
{
    // The default ad ends the search only if it pays strictly more than the service about to be
    // asked: 2.0 against 1.5 stops, 2.0 against 2.0 goes on.
    if (m_DefaultAds.IsLoaded(adsType) && m_DefaultAds.GetEcpm(adsType) > m_ListEcpmAds[index]->GetEcpm(adsType))
    {
        LogEcpm(adsType, " Already Loaded default ads better ecpm: ", m_DefaultAds);
        return true;
    }
    for (const IAdsService* ads : std::span(m_ListEcpmAds).first(index + 1))
    {
        if (ads->GetInfo(adsType).empty() || !ads->IsLoaded(adsType))
            continue;
        LogEcpm(adsType, " Already Loaded ads ecpm: ", *ads);
        return true;
    }
    return false;
}

void EcpmAdsModule::Show(AdsEnum adsType, AdsCallback showCallback)
{
    if (!IsUseEcpm(adsType))
        return m_DefaultAds.Show(adsType, std::move(showCallback));
    // The default service is the fallback, so with nothing loaded it still receives the call and
    // the callback. Any loaded ad beats an unloaded one whatever its eCPM, and a tie keeps the
    // earlier choice. With the default loaded at 1.0, one service unloaded at 3.0 and another
    // loaded at 2.0, the last is shown.
    IAdsService* best = &m_DefaultAds;
    for (IAdsService* ads : m_ListEcpmAds)
        if (ads->IsLoaded(adsType) && (!best->IsLoaded(adsType) || ads->GetEcpm(adsType) > best->GetEcpm(adsType)))
            best = ads;
    LogEcpm(adsType, " Show Best Ecpm: ", *best);
    best->Show(adsType, std::move(showCallback));
}

void EcpmAdsModule::SetOnClick(AdsEnum adsType, Callback clickCallback)
{
    for (IAdsService* ads : ServicesFor(adsType))
        ads->SetOnClick(adsType, clickCallback);
}

bool EcpmAdsModule::IsLoaded(AdsEnum adsType) const
{
    return std::ranges::any_of(ServicesFor(adsType), [=](const IAdsService* ads) { return ads->IsLoaded(adsType); });
}

void EcpmAdsModule::Hide(AdsEnum adsType)
{
    for (IAdsService* ads : ServicesFor(adsType))
        ads->Hide(adsType);
}

std::vector<IAdsService*> EcpmAdsModule::ServicesFor(AdsEnum adsType) const
{
    std::vector<IAdsService*> concerned = IsUseEcpm(adsType) ? m_ListEcpmAds : std::vector<IAdsService*>();
    concerned.push_back(&m_DefaultAds);
    return concerned;
}

} // namespace Vexlo
