#pragma once

#include "progression/rewards/flying_progress.h"
#include "ui/kit/kit.h"

namespace Vexlo
{

// The star chest on the home tab. It opens one tier at a time.
class StarProgress final : public FlyingProgress
{
public:
    Ref<Image> imgProcess;
    Ref<Text> txtProgress;
    Ref<Button> button;
    Ref<SceneObject> starHolder;
    Template starPrefab;

    // At every opening of the home screen.
    void OnShow();

    void OnCreate() override;
    void OnEnable() override;

private:
    Route route() const override { return {starPrefab, starHolder, object()}; }
    int count() const override;
    RewardPopup& rewardPopup() const override;
    void UpdateProcessText(int value, int target) override;
    void HandleCompleteProgress() override;

    void UpdateData();
    void UpdateUI() { UpdateCount(); }
    void SetCount(int stars);
    void SetTier(int index);
};

Kit::Widget<StarProgress> BuildStarProgress(SceneObject& parent);

} // namespace Vexlo
