/*
 * Puts one reward on display, choosing the view by its kind and, for gold, the heap by its amount.
 * Old views are cleared first, because the same face can be given another reward later.
 */
#include "progression/daily_reward/daily_reward_face.h"

namespace Vexlo
{
namespace
{

// The least coins for each heap after the smallest.
constexpr std::array kHeapAmounts{100, 150, 200};

} // namespace

void DailyRewardFace::SetData(const Reward& reward)
{
    m_Reward = reward;
    ResetRewardGroups();
    SetRewardGroups();
}

void DailyRewardFace::ResetRewardGroups()
{
    for (const Ref<RewardDisplayGroup>& view : listRewardGroups)
    {
        view->ResetData();
        view->SetActive(false);
    }
}

void DailyRewardFace::SetRewardGroups()
{
    const auto view = std::ranges::find(listRewardGroups, m_Reward.rewardType, &RewardDisplayGroup::rewardType);
    if (view == listRewardGroups.end())
        return;
    (*view)->SetReward(m_Reward, true);
    if (m_Reward.rewardType == RewardTypes::Gold)
        SetGoldRewardIcon(**view, m_Reward);
}

void DailyRewardFace::SetGoldRewardIcon(RewardDisplayGroup& view, const Reward& reward) const
{
    // Counts the thresholds that the amount has reached: 99 gives 0, 100 gives 1, 199 gives 2, and
    // 200 or more gives 3, the last sprite.
    const auto heap = std::ranges::upper_bound(kHeapAmounts, reward.amount) - kHeapAmounts.begin();
    view.SetIcon(listSprCoins.at(heap), false);
}

} // namespace Vexlo
