/*
 * Presents the prize and closes on a claim. The plain claim buttons just hide the panel, while the
 * double claim grants the reward once more after an ad.
 */
#include "progression/daily_reward/daily_reward_claim_panel.h"

#include "core/config/game.h"
#include "core/services/services_controller.h"
#include "engine/tween/tween.h"
#include "progression/rewards/reward_helper.h"
#include "services/tracking/level_detail_events.h"

namespace Vexlo
{
namespace
{

constexpr float kPopSeconds = 0.35f;

} // namespace

void DailyRewardClaimPanel::OnCreate()
{
    btnClaim->onClick.Add(this, &DailyRewardClaimPanel::OnBtnClaimClick);
    btnClaimNoAds->onClick.Add(this, &DailyRewardClaimPanel::OnBtnClaimClick);
    btnClaimX2->onClick.Add(this, &DailyRewardClaimPanel::OnBtnClaimX2Click);
}

void DailyRewardClaimPanel::Show()
{
    const bool offersAd = game().enableRewardForDaily;
    SetActive(true);
    SetActive(btnClaimX2, offersAd);
    // The pair of buttons and the single one exclude each other, so there is always a way to
    // close.
    SetActive(btnClaim, offersAd);
    SetActive(btnClaimNoAds, !offersAd);
    Tween::Scale(prize, 1.f, kPopSeconds).From(0.f).SetEase(Ease::OutBack);
}

void DailyRewardClaimPanel::OnBtnClaimX2Click()
{
    // The reward is copied into the callback, so a later SetData cannot change what the ad pays
    // out.
    const auto onWatched = [self = Ref(this), reward = m_Reward] {
        services().PushEvent(TrackingEvent::SRAPosition("reward_daily_x2"));
        RewardHelper::ClaimReward(reward);
        self->Hide();
    };
    services().ShowRewardAds(onWatched, {}, true);
}

} // namespace Vexlo
