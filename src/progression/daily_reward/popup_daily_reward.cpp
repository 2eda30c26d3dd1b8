/*
 * Shows the board of cards, the foot below it and the claim panel over it. The controller calls
 * InitCards whenever the board is laid out, and each card reports back through OnCardOpened once
 * its flip ends. What can be tapped follows canOpenReward in the shared save data, so a change to
 * that flag must be followed by CheckCanOpenReward and HandleCardInteraction.
 */
#include "progression/daily_reward/popup_daily_reward.h"

#include "core/config/game.h"
#include "core/save/data_controller.h"
#include "core/services/services_controller.h"
#include "progression/daily_reward/daily_reward_card.h"
#include "progression/daily_reward/daily_reward_claim_panel.h"
#include "progression/daily_reward/daily_reward_controller.h"
#include "progression/daily_reward/daily_reward_save_data.h"
#include "services/tracking/level_detail_events.h"

namespace Vexlo
{

void PopupDailyReward::OnCreate()
{
    BasePopup::OnCreate();
    SetEvent(btnOpenWithAds, &PopupDailyReward::OnBtnOpenWithAdsClick);
}

void PopupDailyReward::InitCards(const std::vector<DailyRewardSave>& rewardSaves)
{
    // The list is emptied before the new cards are counted, so their places start again from 0.
    for (const Ref<DailyRewardCard>& card : std::exchange(listCards, {}))
    {
        // It lingers until the frame ends, and must take no place on the board meanwhile.
        card->SetActive(false);
        card->object().Destroy();
    }
    for (const DailyRewardSave& save : rewardSaves)
    {
        auto& card = Instantiate(cardTemplate, &*parentCards).Require<DailyRewardCard>();
        // The size before the card is added is its place, the same as its index in the saved list.
        card.SetData(save, static_cast<int>(listCards.size()), std::bind_front(&PopupDailyReward::OnCardOpened, this));
        listCards.emplace_back(card);
    }
    CheckCanOpenReward();
}

void PopupDailyReward::Show()
{
    CheckCanOpenReward();
    groupClaim->Hide();
    HandleCardInteraction();
    ShowCountdown();
    BasePopup::Show();
}

void PopupDailyReward::CheckCanOpenReward()
{
    const DailyRewardSaveData& board = dailyRewardData();
    // With every card claimed there is nothing left for an ad to open.
    SetActive(btnOpenWithAds, game().enableRewardForDaily && !board.IsAllRewardsClaimed());
    SetActive(groupOpenFree, board.canOpenReward);
    SetActive(groupOpenWithAds, !board.canOpenReward);
}

void PopupDailyReward::HandleCardInteraction()
{
    for (const Ref<DailyRewardCard>& card : listCards)
        card->HandleCheckCardInteraction();
}

void PopupDailyReward::ShowCountdown()
{
    txtOpenWithAdsCountdown->SetText(
        fmt::format("Comeback <color=#49C9FC>tomorrow</color> for new rewards in <color=#49C9FC>{}</color>",
                    dailyRewardController().GetTimeLeftDailyReward()));
}

void PopupDailyReward::OnCardOpened(const Reward& reward)
{
    // The tap has already used up the allowance, so the foot changes to the countdown here.
    CheckCanOpenReward();
    groupClaim->SetData(reward);
    groupClaim->Show();
    HandleCardInteraction();
}

void PopupDailyReward::OnBtnOpenWithAdsClick()
{
    services().ShowRewardAds([self = Ref(this)] { self->AllowAnotherOpen(); }, {}, true);
}

void PopupDailyReward::AllowAnotherOpen()
{
    services().PushEvent(TrackingEvent::SRAPosition("reward_daily_open_now"));
    // The flag is set and saved before the refresh, which reads it to make the unclaimed cards
    // tappable again.
    dailyRewardData().canOpenReward = true;
    dataController().SaveData();
    CheckCanOpenReward();
    HandleCardInteraction();
}

} // namespace Vexlo
