/*
 * Holds the game at the loading screen until the remote values can be used. The loaded event and a
 * bar that is already full at the start both end in Hide(), and the hide action does the rest: it
 * copies the values and then raises CLOSE_LOADING_SCREEN. BehaviourAwake therefore has to set that
 * action before either of them can happen.
 */
#include "services/remote/firebase_remote_controller.h"

#include "core/config/game.h"
#include "core/lifecycle/event_controller.h"
#include "core/services/services_controller.h"
#include "core/storage/data_service.h"
#include "engine/records/serialize.h"
#include "services/remote/remote_config_resource.h"
#include "ui/loading/screen_loading.h"

namespace Vexlo
{

namespace
{

// A text that is empty or does not parse leaves the record as it is.
template <class Record>
void ReadRecord(const IDataService& store, const RemoteConfigData& key, Record& record)
{
    // The shipped text is passed as the fallback, so it goes through the same parsing as a fetched
    // one.
    const std::string text = store.GetString(key.keyName, key.GetDefault<std::string>());
    if (const std::optional<Record> parsed = text.empty() ? std::nullopt : FromJsonText<Record>(text))
        record = *parsed;
}

int ReadInt(const IDataService& store, const RemoteConfigData& key)
{
    return store.GetInt(key.keyName, key.GetDefault<int>());
}

} // namespace

const RemoteConfigResource& FirebaseRemoteController::s_RemoteResource()
{
    return services().config.remoteConfigResource;
}

const IDataService& FirebaseRemoteController::RemoteData()
{
    return services().DataRemote();
}

void FirebaseRemoteController::BehaviourAwake()
{
    screenLoading->hideAction = [self = Ref(this)] { self->OnLoadingClosed(); };
}

void FirebaseRemoteController::BehaviourStart()
{
    // The bar ran out while the player was being asked for consent.
    if (screenLoading->isFull())
        screenLoading->Hide();
}

void FirebaseRemoteController::OnEventRaise(std::string_view gameEvent, const EventParam& param)
{
    // Only the first answer counts. One that comes after the screen has closed changes nothing
    // here.
    if (gameEvent != EventList::Service::REMOTE_CONFIG_LOADED || m_IsRemoteLoadDoneOrTimeout)
        return;
    m_IsRemoteLoadDoneOrTimeout = true;
    m_IsFirebaseLoaded = param.p0.As<bool>();
    screenLoading->Hide();
}

void FirebaseRemoteController::OnLoadingClosed()
{
    // Set here too, because the screen can close without the event, and a late event must not hide
    // it again.
    m_IsRemoteLoadDoneOrTimeout = true;
    SetupFeature();
    // Raised after SetupFeature, so that listeners already find the remote values in place.
    EventController::RaiseEvent(EventList::Service::CLOSE_LOADING_SCREEN);
}

void FirebaseRemoteController::SetupFeature()
{
    const RemoteConfigResource& keys = s_RemoteResource();
    const IDataService& store = RemoteData();
    RemoteConfigGameData& offers = game().remoteConfigGameData;

    game().timeDelayFullAds = static_cast<float>(ReadInt(store, keys.timeDelayFullAds));
    offers.enableBuyPowerUpByAd = store.GetBool(keys.raBuyPowerUp.keyName, keys.raBuyPowerUp.GetDefault<bool>());
    // Unlike the numbers around it, a record with a broken text keeps the values it had before.
    ReadRecord(store, keys.raCoinShopConfig, offers.rewardCoinConfig);
    offers.lifeFromReward = ReadInt(store, keys.raAddLife);
    ReadRecord(store, keys.raContinue, offers.reviveConfig);
}

} // namespace Vexlo
