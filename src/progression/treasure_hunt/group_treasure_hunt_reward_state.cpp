/*
 * Fills one milestone row with its amount, number and state.
 */
#include "progression/treasure_hunt/group_treasure_hunt_reward_state.h"

#include "progression/rewards/reward_prefab.h"

namespace Vexlo
{

void GroupTreasureHuntRewardState::LoadReward(const RewardModel& reward)
{
    txtResult->SetText(AmountText(reward, ""));
}

void GroupTreasureHuntRewardState::SetIndex(int index)
{
    txtIndex->SetText(std::to_string(index));
    // Milestone 1 is the lowest row, so it has nothing below to connect to.
    SetActive(groupLineConnect, index != 1);
}

void GroupTreasureHuntRewardState::SetState(State state)
{
    SetActive(groupLocked, state == State::Locked);
    SetActive(groupUnlocked, state == State::Unlocked);
}

} // namespace Vexlo
