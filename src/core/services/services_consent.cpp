/*
 * Takes the player from the consent request to the start of the attribution, Facebook and
 * advertising SDKs. The SDK's answers arrive in callbacks, while `IE_WaitConsent` polls for the
 * outcome. The two meet in `m_IsCMPDontShow`, which the callbacks set when there is no form to
 * wait for, and in the consent status. Once either ends the wait, `InitSDKAfterATT` runs.
 */
#include "core/services/services_controller.h"

#include "core/modules/cheat_code.h"
#include "core/services/sdk_services.h"
#include "core/services/service_data.h"
#include "core/text/parse.h"
#include "platform/sdk/advertising_id_client.h"
#include "platform/sdk/consent_sdk.h"
#include "platform/sdk/social_sdk.h"
#include "platform/settings/settings_store.h"
#include "services/ads/applovin_module.h"
#include "services/sdk/set_up_facebook_module.h"

namespace Vexlo
{
namespace
{

using Platform::ConsentSdk;
using Platform::ConsentStatus;
using Platform::SdkError;
using SdkListener = Listener<const SdkError&>;

Platform::ConsentRequest MakeConsentRequest()
{
    const std::string testDevice = Platform::Settings().GetString(CheatCode::CMP_DEVICE_HASHED_ID);
    Log::Warning("CMP Test Id:{}", testDevice);
    // Without a stored device hash the request keeps its defaults; with one, that device is tested
    // as if it were in the EEA.
    if (IsBlank(testDevice))
        return {};
    Log::Warning("Enable CMP Test");
    return {.isDebugGeographyEea = true, .testDevices = {testDevice}};
}

} // namespace

void ServicesController::RequestCMP()
{
    // In the editor the wait never starts either, so this path does not reach `InitSDKAfterATT`.
    if (Platform::Application::isEditor())
        return;
    const Platform::ConsentRequest request = MakeConsentRequest();
    // The routine polls state, so an answer that arrives at once is still seen.
    StartRoutine(IE_WaitConsent());
    ConsentSdk::Get().Update(request, SdkListener(this, &ServicesController::OnConsentInfoUpdated));
}

void ServicesController::OnConsentInfoUpdated(const SdkError& error)
{
    if (GiveUpConsentOn(error))
        return;
    if (ConsentSdk::Get().isFormAvailable())
        LoadForm();
    else
        m_IsCMPDontShow = true;
}

void ServicesController::LoadForm()
{
    ConsentSdk::Get().LoadForm(SdkListener(this, &ServicesController::OnConsentFormLoaded));
}

void ServicesController::OnConsentFormLoaded(const SdkError& error)
{
    if (GiveUpConsentOn(error))
        return;
    // A form that is shown has `GiveUpConsentOn` as its listener: an error ends the wait there,
    // while without one the wait ends when the status becomes `Obtained`.
    if (ConsentSdk::Get().status() == ConsentStatus::Required)
        ConsentSdk::Get().ShowForm(SdkListener(this, &ServicesController::GiveUpConsentOn));
    else
        m_IsCMPDontShow = true;
}

bool ServicesController::GiveUpConsentOn(const SdkError& error)
{
    if (!error)
        return false;
    Log::Error("{}", *error);
    m_IsCMPDontShow = true;
    return true;
}

Routine ServicesController::IE_WaitConsent()
{
    // Even with consent from an earlier run, the hub must finish waking first.
    co_await NextFrame();
    // While neither condition holds, the SDKs below stay unstarted.
    co_await Until([this] { return m_IsCMPDontShow || ConsentSdk::Get().status() == ConsentStatus::Obtained; });
    RequestATT();
}

void ServicesController::InitSDKAfterATT(bool isHaveIDFA)
{
    sdks().adjustAnalytic.InitAdjust(config.adjustConfig.androidID, config.adjustConfig.iosID);

    sdks().setUpFacebook = std::make_unique<SetUpFacebookModule>();
    // The tracking flags are set before the event is raised, because `OnEventRaise` answers it by
    // pushing the cached events.
    sdks().setUpFacebook->Init(Listener<bool>(this, [this, isHaveIDFA] {
        Platform::SocialSdk::Get().SetAdvertiserTracking(isHaveIDFA);
        Platform::SocialSdk::Get().SetAdvertiserIdCollection(isHaveIDFA);
        RaiseInitEvent(EventList::Service::FACEBOOK_LOADED);
    }));

    InitAdsAfterGDPR(true, isHaveIDFA);
}

void ServicesController::InitAdsAfterGDPR(bool /*isAcceptConsent*/, bool /*isAlowAppTracking*/)
{
    // Only success raises the event; `OnAdsReady` does not run for a failed start.
    const auto onReady = [this](bool isReady) {
        if (isReady)
            RaiseInitEvent(EventList::Service::INIT_AD_DONE);
    };
    auto ads = std::make_unique<ApplovinModule>();
    ads->Init(config.ApplovinConfig, config.AmazonConfig, true, true, onReady, Sink());
    ads->onAdRevenueAction = [this](AdsEnum adType, float revenue) { serviceData().OnAdRevenue(adType, revenue); };
    // Ownership moves to the hub here and `ads` is null afterwards, so the hook above is set
    // before and later calls go through `Ads()`.
    SetAds(std::move(ads));
    Log::Info("Ads:ApplovinModule");

    Ads().SetOnClick(AdsEnum::BANNER_BOTTOM, [this] { PushEvent("click_banner_ads"); });
    RequestUserIdfa();
}

void ServicesController::RequestUserIdfa()
{
    // An id that was read once is kept. A failed read leaves it empty, so `IsHaveIDFA` stays false
    // and a later call tries again.
    if (!IsBlank(m_UserIDFA))
        return Log::Warning("advertisingId {}", m_UserIDFA);
    try
    {
        m_UserIDFA = Platform::AdvertisingIdClient::Get().ReadId();
    }
    catch (const std::runtime_error& failure)
    {
        Log::Warning("{}", failure.what());
    }
}

} // namespace Vexlo
