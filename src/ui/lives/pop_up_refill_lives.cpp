/*
 * Sells a full set of lives for coins, or gives some for a watched ad. Both ways end in SetLife,
 * which stores the new total, fills the heart and then closes the popup. Showing the popup and
 * each lives event refresh the heart and the buttons through OnShow.
 */
#include "ui/lives/pop_up_refill_lives.h"

#include "core/config/game.h"
#include "core/events/observer.h"
#include "core/helpers/ui_extension.h"
#include "core/player/counts.h"
#include "core/player/life_helper.h"
#include "core/player/player_secret.h"
#include "core/services/services_controller.h"
#include "core/sound/sound_controller.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "progression/shop/pop_up_iap.h"
#include "services/tracking/level_detail_events.h"

#include <fmt/format.h>

namespace Vexlo
{

namespace
{

constexpr float kFillTime = 0.5f;

int LivesForAnAd()
{
    return game().remoteConfigGameData.lifeFromReward;
}

} // namespace

std::string PopUpRefillLives::TWEEN_FILL_LIVES() const
{
    return UIExtension::GetTweenId(object(), "TWEEN_FILL_LIVES");
}

void PopUpRefillLives::OnStart()
{
    btnRefillLives->onClick.Add(this, &PopUpRefillLives::BtnRefillLivesFunction);
    btnWatchAds->onClick.Add(this, &PopUpRefillLives::BtnRefillLivesByAds);
    Observer::AddObserver(this, EventList::GamePlay::LIVES_TO_PLAY_CHANGE, &PopUpRefillLives::OnShow);
}

void PopUpRefillLives::Show()
{
    BasePopup::Show();
    OnShow();
}

void PopUpRefillLives::Hide()
{
    // A popup closed early must not leave the sequence running, since its completion would call
    // Hide again.
    Tween::Kill(TWEEN_FILL_LIVES());
    BasePopup::Hide();
}

bool PopUpRefillLives::IsEnableRewardAds() const
{
    return LivesForAnAd() > 0;
}

void PopUpRefillLives::UpdateUIByRewardConfig()
{
    btnWatchAds->object().SetActive(IsEnableRewardAds());
    mainPanelRewardConfig.UpdateUI(*mainPanelBG, IsEnableRewardAds());
    // One life reads "FREE LIFE +1", three read "FREE LIVES +3".
    txtLivesFree->SetText(fmt::format("FREE {0} +{1}", LivesForAnAd() > 1 ? "LIVES" : "LIFE", LivesForAnAd()));
}

void PopUpRefillLives::OnShow()
{
    UpdateUIByRewardConfig();
    // Infinite life shows a full heart, whatever the stored number of lives is.
    Tween::Fill(imgHeartFill, LifeHelper::IsInfiniteLife() ? 1.f : LifeHelper::GetLifePercentage(), kFillTime);
    imgDisabledBtnRefill->object().SetActive(!LifeHelper::CanRefill());
    btnRefillLives->SetInteractable(LifeHelper::CanRefill());
}

void PopUpRefillLives::BtnRefillLivesFunction()
{
    // With 899 coins the shop opens and nothing is spent; with exactly 900 the refill goes
    // through.
    if (playerData().Gold() < kRefillPrice)
    {
        soundController().PlayClickBtnAudio();
        return PopUpIAP::Open(IAPPosition::LifeRefillShop);
    }
    services().PushEvent(TrackingEvent::CoinSpend("homescreen_refill_life"));
    playerData().currencyData->ConsumeCurrency(CurrencyType::Coin, kRefillPrice);
    SetLife(LifeHelper::MAX_LIVES);
}

void PopUpRefillLives::BtnRefillLivesByAds()
{
    services().PushEvent(TrackingEvent::ClickButton("refill_lives_ads"));
    // The click itself gives nothing: lives are added only when the first callback runs.
    services().ShowRewardAds([self = Ref(this)] { self->OnAdWatched(); }, {}, true);
}

void PopUpRefillLives::OnAdWatched()
{
    services().PushEvent(TrackingEvent::SRAPosition("reward_add_life"));
    // SetLife takes a total, so the reward is added to the present lives here: 2 lives and a
    // reward of 1 pass 3.
    SetLife(SaturatingAdd(playerData().livesToPlay, LivesForAnAd()));
}

void PopUpRefillLives::SetLife(int livesAdded)
{
    // Stored before the animation starts, so that closing the popup while the heart fills does not
    // lose the lives. The heart fills to the top whatever the total is.
    playerData().SetLivesToPlay(livesAdded);
    Sequence(this).Append(Tween::Fill(imgHeartFill, 1.f, kFillTime)).Id(TWEEN_FILL_LIVES()).OnComplete([this] {
        Hide();
    });
    soundController().PlaySound(config().soundConfig->moreLife);
}

} // namespace Vexlo
