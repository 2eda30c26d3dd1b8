#pragma once

#include "core/registry/base_behaviour.h"

namespace Engine
{
class Button;
class Text;
} // namespace Engine

namespace Vexlo
{

// The way from the home tab to the daily reward, with the time left until the next deal.
class DailyRewardHomeIcon final : public _BaseBehaviour
{
public:
    Ref<Button> btnDailyReward;
    Ref<SceneObject> lockObj;
    Ref<Text> txtTimer;
    Ref<Text> txtLevelUnlock;

    static int UnlockLevel();
    void CheckState();

    void OnStart() override;
    void OnUpdate() override { ShowTimeLeft(); }

private:
    static bool IsLocked();
    void ShowTimeLeft();
    void OnBtnDailyRewardClick();
};

DailyRewardHomeIcon& BuildDailyRewardHomeIcon(SceneObject& parent);

} // namespace Vexlo
