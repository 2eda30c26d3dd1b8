#pragma once

#include "engine/canvas/button.h"
#include "progression/daily_reward/daily_reward_face.h"

namespace Vexlo
{

struct DailyRewardSave;

// A card of the board. Its reward is granted at the tap, so leaving during the flip loses nothing.
class DailyRewardCard final : public DailyRewardFace
{
public:
    Ref<Button> btnCard;
    Ref<SceneObject> cardOpened; // The face, which lies over the back.
    int index = 0;
    std::function<void(const Reward&)> onCardOpened; // At the end of the flip.

    void SetData(const DailyRewardSave& rewardSave, int place, std::function<void(const Reward&)> onOpened);
    void HandleCheckCardInteraction();

    void OnCreate() override;

private:
    void OnBtnCardClick();
    void DOOpenEffect();
    void FinishFlip();
};

} // namespace Vexlo
