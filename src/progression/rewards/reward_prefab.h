#pragma once

#include "core/registry/base_behaviour.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "progression/rewards/reward_progress_model.h"

namespace Vexlo
{

// The view of one reward: its icon and its amount.
class RewardPrefab final : public _BaseBehaviour
{
public:
    // Canvas units across.
    static constexpr float kSmallSize = 220.f;
    static constexpr float kLargeSize = 440.f;

    Ref<Image> icon;
    Ref<Text> txtNumber;

    void LoadData(const RewardModel& rewardModel);
};

// "30min" for a time; otherwise the count after its prefix.
std::string AmountText(const RewardModel& reward, std::string_view countPrefix);

} // namespace Vexlo
