#pragma once

#include "core/screens/base_popup.h"
#include "engine/canvas/image.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/text.h"

namespace Vexlo
{

class GroupReward;
class GroupTreasureHuntRewardState;

// All milestones of the hunt, the first at the bottom.
class PopupTreasureHunt final : public BasePopup
{
public:
    Ref<Image> imgProgress;
    Ref<Image> imgIconSpecialObject;
    Ref<Text> txtProgress;
    Ref<GroupReward> groupCurrentReward;
    Ref<RectTransform> rewardStateHolder;
    Ref<ScrollView> scrollRect;
    Ref<Button> btnInfo;

    void Show() override;
    void OnCreate() override;

private:
    void BuildRows();
    void RefreshRows();
    void ShowCurrentMilestone();
    void ScrollToCurrentRow();

    std::vector<Ref<GroupTreasureHuntRewardState>> m_RewardStates; // In the order of the milestones.
};

PopupTreasureHunt& BuildPopupTreasureHunt(SceneObject& parent);

} // namespace Vexlo
