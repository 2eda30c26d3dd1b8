#pragma once

#include "core/registry/base_behaviour.h"
#include "progression/rewards/reward_display_group.h"

namespace Vexlo
{

// Shows one reward, by switching on the view of its kind. The cards and the claim panel are such faces.
class DailyRewardFace : public _BaseBehaviour
{
public:
    std::vector<Ref<RewardDisplayGroup>> listRewardGroups;
    std::array<Sprite, 4> listSprCoins; // From the smallest heap to the largest.

    // A kind without a view shows nothing.
    void SetData(const Reward& reward);

protected:
    Reward m_Reward;

private:
    void ResetRewardGroups();
    void SetRewardGroups();
    void SetGoldRewardIcon(RewardDisplayGroup& view, const Reward& reward) const;
};

} // namespace Vexlo
