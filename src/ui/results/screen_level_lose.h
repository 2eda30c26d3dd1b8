#pragma once

#include "core/screens/screen_ui.h"
#include "gameplay/level/level_type.h"
#include "progression/booster/booster_id.h"
#include "ui/results/level_exit.h"

namespace Engine
{
class RectTransform;
} // namespace Engine

namespace Vexlo
{

class GroupLevelFailed;
class GroupLoseReason;
class GroupLoseReasonConfirm;

// Holds the chain of popups after a lost level, and decides what each way out of it does.
class ScreenLevelLose final : public ScreenUI
{
public:
    Ref<GroupLoseReason> groupLoseReasonTimeUp;
    Ref<GroupLoseReasonConfirm> groupLoseReasonConfirmTimeUp;
    Ref<GroupLoseReason> groupLoseReasonBoom;
    Ref<GroupLoseReasonConfirm> groupLoseReasonConfirmBoom;
    Ref<GroupLevelFailed> groupLevelFailed;
    // The strip of packs, and its height under a popup with and without the ad button.
    Ref<RectTransform> iapShopScroll;
    float shopYWithAds = 0.f;
    float shopYNoAds = 0.f;

    void Show() override;
    void Hide() override;
    // After the screen is shown.
    void SetUpLoseReason(LoseReason reason);
    // The player may still play on, and has not yet paid a life for this level.
    bool IsReviveOnOffer() const;
    void HandleBooster(const std::vector<BoosterId>& boosters);
    void DisableAllScreen();

    void OnCreate() override;

private:
    void Revive(std::optional<int> addedSeconds);
    void Retry();
    void GoHome();

    LevelExit m_Exit;
    bool m_HasGivenUp = false;
};

ScreenLevelLose& BuildScreenLevelLose(SceneObject& parent);

} // namespace Vexlo
