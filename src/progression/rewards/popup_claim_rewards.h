#pragma once

#include "engine/canvas/image.h"
#include "engine/scene/template.h"
#include "progression/rewards/reward_popup.h"

namespace Vexlo
{

class GroupReward;

// A chest that shakes, opens and lets its rewards out. Each of the two chests has one.
class PopupClaimRewards final : public RewardPopup
{
public:
    Ref<Button> btnTabToClaim;
    float delayVfx = 0.7f; // Seconds of shaking.
    // Where one, two or three rewards come to rest, and where they start.
    Ref<SceneObject> onlyRewardRef;
    std::array<Ref<SceneObject>, 2> twoRewardRef;
    std::array<Ref<SceneObject>, 3> threeRewardRef;
    Ref<SceneObject> startRewardRef;
    Ref<Image> imgIconCloseChest;
    Ref<Image> imgIconOpenChest;
    Ref<SceneObject> groupOpenLight; // The rays and the confetti of the open chest.
    Template groupRewardPrefab;
    Ref<RectTransform> groupRewardHolder;
    Ref<RectTransform> groupMultipleRewards; // Four or more come out together, in this.

    void OnCreate() override;

private:
    void Present() override;
    std::string TweenIdShow() const;
    void SetOpen(bool isOpen);
    void Open();
    std::span<const Ref<SceneObject>> PlacesFor(size_t count) const;
    SceneObject& LoadHolder(size_t index, SceneObject& parent);
    void GrowFromChest(SceneObject& piece, Tween move);

    std::vector<Ref<GroupReward>> m_GroupRewards;
};

} // namespace Vexlo
