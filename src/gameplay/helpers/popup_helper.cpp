/*
 * Sells one kind of helper for coins or for a watched ad and reports the outcome through a
 * callback. Show ties the buttons to that callback, pauses the game and opens the popup. Both ways
 * of paying end in Grant, which hides the popup again, and Hide resumes the game. Closing by hand
 * reports Cancel.
 */
#include "gameplay/helpers/popup_helper.h"

#include "core/config/game_config.h"
#include "core/events/event_dispatcher.h"
#include "core/player/player_secret.h"
#include "core/services/services_controller.h"
#include "core/sound/sound_controller.h"
#include "gameplay/config/game_play_config.h"
#include "gameplay/helpers/helper_texts.h"
#include "services/tracking/level_detail_events.h"

namespace Vexlo
{

int PopupHelper::CurrentCoinCount()
{
    return playerData().currencyData->GetCurrencyCount(CurrencyType::Coin);
}

int PopupHelper::Price() const
{
    return config().gamePlayConfig->GetHelperPrice(helperId);
}

int PopupHelper::NumberBuyingResult() const
{
    return config().gamePlayConfig->GetNumberBuyingResult(helperId);
}

void PopupHelper::Show(const Callback& callback)
{
    // Kept for OnHideClick, which gets no callback of its own; the buttons below carry theirs with
    // them.
    m_Callback = callback;
    for (const Ref<Button>& button : {btnBuy, btnBuyRA})
        SetEvent(button, [this, callback] { OnBtnBuyClicked(callback); });
    SetEvent(btnAdsRA, [this, callback] { BuyHelperByAds(callback); });
    UpdateUI();
    UpdateUIByRewardConfig();
    EventDispatcher::RaiseEvent(EventList::GamePlay::PAUSE_GAME);
    BasePopup::Show();
}

void PopupHelper::Hide()
{
    EventDispatcher::RaiseEvent(EventList::GamePlay::RESUME_GAME);
    BasePopup::Hide();
}

void PopupHelper::OnHideClick()
{
    BasePopup::OnHideClick();
    if (m_Callback)
        (*m_Callback)(Result::Cancel);
}

void PopupHelper::UpdateUIByRewardConfig()
{
    PowerUpOfferPopup::UpdateUIByRewardConfig();
    SetActive(txtCountNumber, !IsEnableRewardAds());
}

void PopupHelper::OnBtnBuyClicked(const Callback& callback)
{
    // Without the funds nothing is paid or granted here, but the click is still heard.
    if (CheckFunds())
    {
        services().PushEvent(TrackingEvent::CoinSpend(std::string(TextsOf(helperId).position)));
        Pay();
        Grant(NumberBuyingResult(), callback);
    }
    soundController().PlayClickBtnAudio();
}

void PopupHelper::BuyHelperByAds(const Callback& callback)
{
    const std::string_view position = TextsOf(helperId).position;
    // An ad earns a single helper, whatever number the coins would buy.
    WatchAd(position, [self = Ref(this), position, callback] {
        services().PushEvent(TrackingEvent::SRAPosition(AdPosition(position)));
        self->Grant(1, callback);
    });
}

void PopupHelper::Grant(int number, const Callback& callback)
{
    // Must precede the callback: the button checks its stock there and would stay Addable at zero.
    playerData().helperData->CollectHelper(helperId, number);
    callback(Result::Buy);
    Hide();
}

} // namespace Vexlo
