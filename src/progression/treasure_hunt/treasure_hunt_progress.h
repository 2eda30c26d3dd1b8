#pragma once

#include "core/config/game_config.h"
#include "progression/rewards/flying_progress.h"
#include "ui/kit/kit.h"

namespace Vexlo
{

class GroupReward;
class ScreenHome;
struct TreasureHuntProgressConfig;

// The hunt on the home tab. It is also what moves the hunt on: it pays the milestones and ends the period.
class TreasureHuntProgress final : public FlyingProgress
{
public:
    Ref<Image> imgProgress;
    Ref<Image> imgIconSpecialObject;
    Ref<Text> txtProgress;
    Ref<Text> txtTimer;
    Ref<Text> txtUnlockCondition;
    Ref<GroupReward> groupReward;
    Ref<SceneObject> groupUnlocked;
    Ref<SceneObject> groupLocked;
    Ref<Button> button;
    Ref<SceneObject> specialObjectHolder;
    Ref<ScreenHome> screenHome;

    // At every opening of the home screen.
    void OnShow();

    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override { UpdateTimer(); }

private:
    Route route() const override;
    int count() const override;
    RewardPopup& rewardPopup() const override;
    void UpdateProcessText(int value, int target) override;
    void HandleCompleteProgress() override;

    static const TreasureHuntProgressConfig& FeatureConfig() { return *config().treasureHuntProgressConfig; }
    void UpdateData();
    void EndPeriod();
    void UpdateUI();
    void UpdateTimer();
    void AddTreasures(int number);
};

// Gives an image the picture of the kind that is hunted now.
void ShowCurrentTreasure(Image& icon);

Kit::Widget<TreasureHuntProgress> BuildTreasureHuntProgress(SceneObject& parent);

} // namespace Vexlo
