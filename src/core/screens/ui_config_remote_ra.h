#pragma once

#include "core/prelude.h"
#include "engine/canvas/rect_transform.h"

namespace Vexlo
{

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
