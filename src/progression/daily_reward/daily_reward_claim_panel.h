#pragma once

#include "engine/canvas/button.h"
#include "progression/daily_reward/daily_reward_face.h"

namespace Vexlo
{

// Shows off a reward that is granted already, and may offer it a second time for an ad.
class DailyRewardClaimPanel final : public DailyRewardFace
{
public:
    Ref<Button> btnClaim;
    Ref<Button> btnClaimX2;
    Ref<Button> btnClaimNoAds; // In place of those two when no ad is offered.
    Ref<SceneObject> prize;

    void Show();
    void Hide() { SetActive(false); }

    void OnCreate() override;

private:
    void OnBtnClaimClick() { Hide(); }
    void OnBtnClaimX2Click();
};

} // namespace Vexlo
