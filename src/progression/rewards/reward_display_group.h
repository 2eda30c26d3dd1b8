#pragma once

#include "core/prelude.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "progression/rewards/reward.h"

namespace Vexlo
{

// The icon and the amount of one kind of reward.
class RewardDisplayGroup final : public Component
{
public:
    RewardTypes rewardType = RewardTypes::NoAds;
    Ref<Image> icon;
    Ref<Text> txtAmount;
    bool isHaveData = false;

    void SetReward(const Reward& reward, bool isSetActive);
    void SetIcon(Sprite sprite, bool isSetNativeSize);
    void SetActive(bool isActive) { object().SetActive(isActive); }
    void ResetData() { isHaveData = false; }
};

} // namespace Vexlo
