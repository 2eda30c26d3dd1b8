/*
 * Draws the coin offer from the controller's state and turns a tap into a rewarded ad whose grant
 * makes the claim. The claim's event comes back here, plays the coin effect and redraws the
 * button. During the cooldown each update writes the countdown, until the event for an available
 * claim turns the button back on.
 */
#include "progression/reward_coin/reward_coin_ui.h"

#include "core/events/event_dispatcher.h"
#include "core/services/services_controller.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/shine_effect.h"
#include "engine/canvas/text.h"
#include "progression/reward_coin/reward_coin_controller.h"
#include "services/tracking/level_detail_events.h"
#include "ui/effects/ui_currency_effect.h"

namespace Vexlo
{

void RewardCoinUI::OnStart()
{
    namespace Events = EventList::RewardCoin;
    btnClaimAds->onClick.Add(this, &RewardCoinUI::OnBtnClaimAdsClick);
    EventDispatcher::RegisterListener(this, Events::ON_CLAIM_BECOME_AVAILABLE, &RewardCoinUI::OnClaimAvailable);
    EventDispatcher::RegisterListener(this, Events::ON_REWARD_CLAIMED, &RewardCoinUI::OnRewardClaimed);
}

void RewardCoinUI::OnUpdate()
{
    if (!rewardCoinController().IsCanClaim())
        txtAvailableIn->SetText("Available in \n " + rewardCoinController().GetTimeLeftFormatted());
}

void RewardCoinUI::UpdateShowState()
{
    const RewardCoinController& offer = rewardCoinController();
    if (!offer.IsEnableFeature() || offer.IsMaxCountReached())
        return SetActive(false);
    SetActive(true);
    txtCoinReceived->SetText(std::to_string(offer.coinConfig().amountPerClaim));
    HandleCheckButtonState();
}

void RewardCoinUI::HandleCheckButtonState()
{
    // The last claim of the day hides the whole card instead of showing a countdown.
    if (rewardCoinController().IsMaxCountReached())
        return SetActive(false);
    UpdateRemainingText();
    SetClaimable(rewardCoinController().IsCanClaim());
}

void RewardCoinUI::UpdateRemainingText()
{
    const RewardCoinController& offer = rewardCoinController();
    // During a cooldown SetClaimable hides this text, so the old one may stay. IsCanClaim also
    // proves that coinData is not null.
    if (!offer.IsCanClaim())
        return;
    const int most = offer.coinConfig().maxClaimPerDay;
    // With 5 a day and 2 collected this reads "FREE 3/5". The 64-bit subtraction cannot overflow,
    // whatever count was saved.
    txtCountRemaining->SetText(
        fmt::format("FREE {0}/{1}", std::int64_t{most} - offer.coinData()->countCollected, most));
}

// One flag drives all of the button's looks, so this never shows the remaining count and the
// countdown together.
void RewardCoinUI::SetClaimable(bool isClaimable)
{
    btnClaimAds->SetInteractable(isClaimable);
    btnImage->SetSprite(isClaimable ? spriteEnabled : spriteDisabled);
    isClaimable ? shinyUIEffect->Play() : shinyUIEffect->Stop();
    SetActive(objNoti, isClaimable);
    SetActive(txtCountRemaining, isClaimable);
    SetActive(txtAvailableIn, !isClaimable);
}

void RewardCoinUI::OnDayReset()
{
    UpdateShowState();
}

void RewardCoinUI::OnClaimAvailable()
{
    SetBtnInteractable();
    UpdateRemainingText();
}

void RewardCoinUI::OnRewardClaimed()
{
    // The shop's other page hears the claim too.
    if (object().activeInHierarchy())
        currencyEffect->PlayEffectOnly(EffectType::Gold);
    HandleCheckButtonState();
}

void RewardCoinUI::OnBtnClaimAdsClick()
{
    if (!rewardCoinController().IsCanClaim())
        return;
    // Captures nothing, so it does not depend on the card while the ad runs.
    const auto grant = [] {
        services().PushEvent(TrackingEvent::SRAPosition("reward_shop_coin"));
        rewardCoinController().OnClaimReward();
    };
    services().ShowRewardAds(grant, {}, true);
}

} // namespace Vexlo
