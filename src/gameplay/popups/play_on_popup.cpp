/*
 * Runs the offer to play on, for coins or for a rewarded ad. Show refreshes the price and the ad
 * button; a paid or watched offer then ends in PlayOn, which runs the stored action and hides the
 * popup. Closing it by hand sets m_IsDeclined instead, and the onHideDone handler turns that flag
 * into a call of OnDeclined. Show and SetActive clear the flag, so a stale one can't lead on.
 */
#include "gameplay/popups/play_on_popup.h"

#include "core/config/game.h"
#include "core/config/game_config.h"
#include "core/helpers/ui_extension.h"
#include "core/player/player_secret.h"
#include "core/services/services_controller.h"
#include "engine/canvas/button.h"
#include "engine/canvas/text.h"
#include "gameplay/config/game_play_config.h"
#include "progression/shop/pop_up_iap.h"
#include "services/tracking/level_detail_events.h"

#include <fmt/format.h>

namespace Vexlo
{

namespace
{

constexpr float kWarningTime = 2.f;

int Price()
{
    return config().gamePlayConfig->baseNumberCoinForRevive;
}

const ReviveConfig& AdOffer()
{
    return game().remoteConfigGameData.reviveConfig;
}

} // namespace

void PlayOnPopup::OnCreate()
{
    BasePopup::OnCreate();
    SetEvent(btnPlayOn, [this] { PlayOnForCoins(); });
    SetEvent(adButton(), [this] { PlayOnForAd(); });
    onHideDone.Add(this, [this] {
        // Clears the flag before the call, so one close leads on just once, even if OnDeclined
        // shows or hides popups itself.
        if (std::exchange(m_IsDeclined, false))
            OnDeclined();
    });
}

bool PlayOnPopup::IsEnableRewardAds() const
{
    // A bomb has its own switch, while a loss on time uses the seconds: 0 turns the offer off, and
    // 20 turns it on and labels the button "+20s".
    return isByBomb ? AdOffer().enablePlayOnBomb : AdOffer().timeTimeUpRevive > 0;
}

void PlayOnPopup::UpdateUIByRewardConfig()
{
    adButton().object().SetActive(IsEnableRewardAds());
    mainPanelConfig.UpdateUI(*popupBG, IsEnableRewardAds());
    if (!isByBomb && txtBtnWatchAds)
        txtBtnWatchAds->SetText(fmt::format("+{0}s", AdOffer().timeTimeUpRevive));
}

void PlayOnPopup::Show()
{
    m_IsDeclined = false;
    notEnoughGoldWarning->SetActive(false);
    txtNumberCoinPlayOn->SetText(std::to_string(Price()));
    UpdateUIByRewardConfig();
    BasePopup::Show();
}

void PlayOnPopup::SetActive(bool isActive)
{
    m_IsDeclined = false;
    BasePopup::SetActive(isActive);
}

void PlayOnPopup::OnHideClick()
{
    // Set before the base call, so it is already up should the hide finish within it.
    m_IsDeclined = true;
    BasePopup::OnHideClick();
    services().PushEvent(TrackingEvent::ClickButton("losescreen_close_" + m_Ordinal));
}

void PlayOnPopup::PlayOnForCoins()
{
    // Gold equal to the price is enough: at a price of 100, 100 passes and 99 doesn't.
    if (playerData().Gold() < Price())
    {
        UIExtension::DoShowForDuration(*notEnoughGoldWarning, kWarningTime);
        // Leaves before anything is spent or hidden, so the player can press again after a
        // purchase.
        return PopUpIAP::Open(IAPPosition::EndGameShop);
    }
    services().PushEvent(TrackingEvent::ClickButton("losescreen_play_on"));
    services().PushEvent(TrackingEvent::CoinSpend(isByBomb ? "losescreen_play_on_bomb" : "losescreen_play_on_no_time"));
    playerData().currencyData->ConsumeCurrency(CurrencyType::Coin, Price());
    PlayOn(m_PlayOnAction);
}

void PlayOnPopup::PlayOnForAd()
{
    const std::string position = fmt::format("losescreen_play_on_ads_{}_{}", isByBomb ? "bomb" : "timeUp", m_Ordinal);
    services().PushEvent(TrackingEvent::ClickButton(position));
    services().ShowRewardAds([self = Ref(this)] { self->OnAdWatched(); }, {}, true);
}

void PlayOnPopup::OnAdWatched()
{
    // The player went another way before the ad came up.
    if (!IsShow())
        return;
    const std::string position = fmt::format("reward_play_on_{}_{}", isByBomb ? "bomb" : "no_time", m_Ordinal);
    services().PushEvent(TrackingEvent::SRAPosition(position));
    PlayOn(m_PlayOnAds);
}

void PlayOnPopup::PlayOn(const std::function<void()>& action)
{
    // With no action set the popup still hides.
    if (action)
        action();
    Hide();
}

} // namespace Vexlo
