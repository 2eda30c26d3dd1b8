#pragma once

#include "core/prelude.h"
#include "engine/canvas/rect_transform.h"

namespace Vexlo
{

// A popup whose offer of a rewarded ad the remote configuration switches.
struct IRemoteUI
{
    virtual bool IsEnableRewardAds() const = 0;
    virtual void UpdateUIByRewardConfig() = 0;
};

// Two layouts of one rectangle: for when its popup offers a rewarded ad, and for when it does not.
struct UIConfigRemoteRA
{
    Vec2 positionRA;
    Vec2 sizeDeltaRA;
    Vec2 positionDefault;
    Vec2 sizeDeltaDefault;

    void UpdateUI(RectTransform& rect, bool isEnableRA) const;

    // These take a layout from the rectangle as it stands.
    void SetDataRA(const RectTransform& rect);
    void SetDataDefault(const RectTransform& rect);
};

} // namespace Vexlo
