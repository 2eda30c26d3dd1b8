#pragma once

#include "core/registry/base_behaviour.h"
#include "progression/rewards/reward_progress_model.h"
#include "ui/kit/kit.h"

namespace Vexlo
{

// The level chest on the home tab. It counts the levels passed since it last looked, and opens when it is full.
class LevelProgress final : public _BaseBehaviour
{
public:
    Ref<Image> imgProgress;
    Ref<Text> txtProgress;
    Ref<Button> button;

    // At every opening of the home screen.
    void OnShow();
    // One entry for each pair of id and type, in the order of their first appearance.
    static std::vector<RewardModel> GetTotalRewards(const std::vector<RewardProgressModel>& tiers);

    void OnCreate() override;

private:
    void UpdateData();
    void HandleUpdateUIOrShowPopupClaim();
    void HandleCompleteProgress();
    void SetCount(int count);
    void SetTier(int index);

    RewardProgressModel m_CurrentProgressModel;
};

Kit::Widget<LevelProgress> BuildLevelProgress(SceneObject& parent);

} // namespace Vexlo
