#pragma once

#include "progression/rewards/group_reward.h"
#include "progression/rewards/reward_popup.h"

namespace Vexlo
{

// Presents the one reward of a milestone. Its close button is the claim.
class PopupRewardTreasureHunt final : public RewardPopup
{
public:
    Ref<GroupReward> groupReward;

    void SetRewardModel(const RewardModel& reward) { SetRewards({reward}); }
    // Presents a reward without granting it.
    void Show(const RewardModel& rewardModel, std::function<void()> callback)
    {
        SetRewardModel(rewardModel);
        SetCallBack(std::move(callback));
        Show();
    }
    using RewardPopup::Show;
    void OnHideClick() override { Claim(); }

private:
    void Present() override
    {
        if (!m_RewardModels.empty())
            groupReward->LoadData(m_RewardModels.front(), false);
    }
};

PopupRewardTreasureHunt& BuildPopupRewardTreasureHunt(SceneObject& parent);

} // namespace Vexlo
