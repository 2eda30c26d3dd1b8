/*
 * Shows the hunt as a list of milestones with the current one's progress and reward. Rows are
 * built at the first showing and kept, then their states, the bar and the scroll position are
 * refreshed from the hunt's record at each one. The list grows upwards, with the first milestone
 * at the bottom.
 */
#include "progression/treasure_hunt/popup_treasure_hunt.h"

#include "core/screens/ui_group.h"
#include "core/sound/sound_controller.h"
#include "engine/scene/object_pool.h"
#include "progression/rewards/group_reward.h"
#include "progression/treasure_hunt/group_treasure_hunt_reward_state.h"
#include "progression/treasure_hunt/pop_up_treasure_hunt_info.h"
#include "progression/treasure_hunt/treasure_hunt_controller.h"
#include "progression/treasure_hunt/treasure_hunt_progress.h"
#include "ui/widgets/progress_bar.h"

namespace Vexlo
{

void PopupTreasureHunt::OnCreate()
{
    BasePopup::OnCreate();
    SetEvent(btnInfo, [] {
        soundController().PlayClickBtnAudio();
        ui().EnqueuePopup(ui().PopUpTreasureHuntInfo());
    });
}

void PopupTreasureHunt::Show()
{
    if (m_RewardStates.empty())
        BuildRows();
    RefreshRows();
    ShowCurrentMilestone();
    BasePopup::Show();
    // Before the panel has grown, so that the list is not seen to jump.
    ScrollToCurrentRow();
}

void PopupTreasureHunt::BuildRows()
{
    const TreasureHuntProgressConfig& hunt = TreasureHuntController::treasureHuntConfig();
    for (const RewardProgressModel& milestone : hunt.rewardProgressModels)
    {
        // Each milestone must have a reward, since `at` throws on an empty list. Only the first is
        // shown.
        const RewardModel& reward = milestone.rewardModels.at(0);
        SceneObject& row = ObjectPool::Spawn(hunt.GetRewardStatePrefab(reward.rewardId), &rewardStateHolder->object());
        // Each new row goes above the earlier ones, so the last milestone ends on top.
        row.SetSiblingIndex(0);
        auto& state = *m_RewardStates.emplace_back(row.Require<GroupTreasureHuntRewardState>());
        state.LoadReward(reward);
        // The row is already in the list, so the size gives its number counted from 1.
        state.SetIndex(static_cast<int>(m_RewardStates.size()));
    }
}

void PopupTreasureHunt::RefreshRows()
{
    using State = GroupTreasureHuntRewardState::State;
    const int reached = treasureHuntController().record().currentProgressIndex;
    // The index counts finished milestones: at 2, rows 0 and 1 are unlocked and the current row 2
    // is still locked.
    for (int i = 0; i < std::ssize(m_RewardStates); ++i)
        m_RewardStates[i]->SetState(i < reached ? State::Unlocked : State::Locked);
}

void PopupTreasureHunt::ShowCurrentMilestone()
{
    TreasureHuntController& hunt = treasureHuntController();
    const RewardProgressModel& milestone = hunt.CurrentMilestone();
    // With no milestones left, the bar is shown full instead of using the leftover count.
    const int count = hunt.HasMilestonesLeft() ? hunt.record().currentProcess : milestone.progress;
    ShowCurrentTreasure(*imgIconSpecialObject);
    ShowProgress(*imgProgress, *txtProgress, count, milestone.progress);
    groupCurrentReward->LoadData(milestone.rewardModels.at(0), true);
}

void PopupTreasureHunt::ScrollToCurrentRow()
{
    // The row positions and the list's height read below are right only after the layout has run.
    RebuildLayout(rewardStateHolder->object());
    TreasureHuntController& hunt = treasureHuntController();
    if (!hunt.HasMilestonesLeft())
        return scrollRect->SetNormalizedPosition(1.f);

    // A negative index is taken as the first row.
    const SceneObject& row = m_RewardStates.at(std::max(hunt.record().currentProgressIndex, 0))->object();
    const float depth = std::abs(row.Require<RectTransform>().anchoredPosition().y);
    const float range = rewardStateHolder->size().y - scrollRect->rectTransform().size().y;
    // Position 1 is the top and 0 the bottom. With a list of 2000 in a view of 800 the range is
    // 1200, so a row 300 deep gives 0.75. A list that fits has no range, and the check avoids
    // dividing by zero.
    scrollRect->SetNormalizedPosition(range > 0.f ? std::clamp(1.f - depth / range, 0.f, 1.f) : 0.f);
}

} // namespace Vexlo
