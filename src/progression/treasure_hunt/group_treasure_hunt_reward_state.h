/*
 * Describes a milestone row whose reward and number are set once when the list is built, while its
 * state is set again at each showing.
 */
#pragma once

#include "core/registry/base_behaviour.h"
#include "engine/canvas/text.h"
#include "engine/scene/template.h"
#include "progression/rewards/reward_progress_model.h"

namespace Vexlo
{

// One milestone in the hunt's list.
class GroupTreasureHuntRewardState final : public _BaseBehaviour
{
public:
    enum class State
    {
        // Matches neither group, so `SetState` hides both.
        None,
        Locked,
        Unlocked
    };

    Ref<Text> txtIndex;
    Ref<SceneObject> groupLocked;
    Ref<SceneObject> groupUnlocked;
    Ref<SceneObject> groupLineConnect; // To the milestone below.
    Ref<Text> txtResult;

    void LoadReward(const RewardModel& reward);
    // From 1.
    void SetIndex(int index);
    void SetState(State state);
};

// The template depends on the reward's id, so rows for different rewards can differ in look.
Template MilestoneRowTemplate(RewardId id);

} // namespace Vexlo
