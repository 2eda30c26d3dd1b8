#include "gameplay/helpers/popup_helper.h"

#include "core/config/game.h"
#include "core/events/event_dispatcher.h"
#include "core/player/player_secret.h"
#include "core/services/services_controller.h"
#include "core/sound/sound_controller.h"
#include "gameplay/config/game_play_config.h"
#include "gameplay/helpers/helper_texts.h"
#include "progression/shop/pop_up_iap.h"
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

bool PopupHelper::IsEnableRewardAds() const
{
    return game().remoteConfigGameData.enableBuyPowerUpByAd;
}

void PopupHelper::UpdateUIByRewardConfig()
{
    const bool offersAd = IsEnableRewardAds();
    SetActive(groupBtnRA, offersAd);
    SetActive(txtCountNumber, !offersAd);
    SetActive(btnBuy, !offersAd);
    mainPanelConfigRA.UpdateUI(*mainBg, offersAd);
}

void PopupHelper::UpdateUI()
{
    txtNumberBuyingResult->SetText(fmt::format("x{}", NumberBuyingResult()));
    txtPrice->SetText(std::to_string(Price()));
    txtPriceRA->SetText(txtPrice->text());
}

void PopupHelper::OnBtnBuyClicked(const Callback& callback)
{
    if (CurrentCoinCount() >= Price())
    {
        services().PushEvent(TrackingEvent::CoinSpend(std::string(TextsOf(helperId).position)));
        playerData().currencyData->ConsumeCurrency(CurrencyType::Coin, Price());
        Grant(NumberBuyingResult(), callback);
    }
    else
    {
        PopUpIAP::Open(IAPPosition::HelperShop);
    }
    soundController().PlayClickBtnAudio();
}

void PopupHelper::BuyHelperByAds(const Callback& callback)
{
    const std::string position = fmt::format("reward_{}", TextsOf(helperId).position);
    services().PushEvent(TrackingEvent::ClickButton(position));
    const auto onWatched = [self = Ref(this), position, callback] {
        services().PushEvent(TrackingEvent::SRAPosition(position));
        self->Grant(1, callback);
    };
    services().ShowRewardAds(onWatched, {}, true);
}

void PopupHelper::Grant(int number, const Callback& callback)
{
    playerData().helperData->CollectHelper(helperId, number);
    callback(Result::Buy);
    Hide();
}

} // namespace Vexlo
