/*
 * Grants rewards at once and presents them later. Pay puts each payout in line together with its
 * callback, Show takes the oldest one and starts the display, and Claim updates the counters,
 * closes and calls back.
 */
#include "progression/rewards/reward_popup.h"

#include "core/lifecycle/event_controller.h"
#include "core/screens/ui_group.h"
#include "progression/rewards/progress_reward_helper.h"

namespace Vexlo
{

void RewardPopup::Pay(std::vector<RewardModel> rewards, std::function<void()> onClose)
{
    EventController::RaiseEvent(EventList::SAVE_DATA);
    HandleReward(rewards);
    m_Waiting.push_back({std::move(rewards), std::move(onClose)});
    ui().EnqueuePopup(*this);
}

void RewardPopup::HandleReward(const std::vector<RewardModel>& rewards)
{
    for (const RewardModel& reward : rewards)
        ProgressRewardHelper::HandleReward(reward);
}

void RewardPopup::Show()
{
    if (IsShow())
        return;
    // With nothing waiting, the popup presents whatever SetRewards and SetCallBack left.
    if (!m_Waiting.empty())
    {
        SetRewards(std::move(m_Waiting.front().rewards));
        SetCallBack(std::move(m_Waiting.front().onClose));
        m_Waiting.pop_front();
    }
    BasePopup::Show();
    Present();
}

void RewardPopup::Claim()
{
    // Taken out before anything else runs, so it is called once at most, and a callback set
    // meanwhile is kept.
    const std::function<void()> onClose = std::exchange(m_OnClose, {});
    for (const RewardModel& reward : m_RewardModels)
        ProgressRewardHelper::UpdateReward(reward);
    Hide();
    if (onClose)
        onClose();
}

} // namespace Vexlo
