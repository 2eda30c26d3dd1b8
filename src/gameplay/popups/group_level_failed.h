#pragma once

#include "core/screens/base_popup.h"
#include "progression/booster/booster_id.h"

namespace Engine
{
class Button;
} // namespace Engine

namespace Vexlo
{

class GroupBoosterInLevelFail;

// The last popup after a loss: retry, or go home. The lose screen does either.
class GroupLevelFailed final : public BasePopup
{
public:
    Ref<Button> btnRetry;
    Ref<GroupBoosterInLevelFail> groupBooster;
    Ref<SceneObject> groupDefault; // In its place while no boosters are on offer.
    Signal<> OnClose;
    Signal<> OnRetry;

    void ShowBoosterGroup(const std::vector<BoosterId>& boosterIds);
    void HideBoosterGroup();
    GroupBoosterInLevelFail& GetGroupBooster() const;

    void OnCreate() override;

private:
    void Close();
    void Retry();
};

GroupLevelFailed& BuildGroupLevelFailed(SceneObject& parent);

} // namespace Vexlo
