/*
 * Copies a size and an anchored position between a rectangle and one of two stored layouts, in
 * either direction; nothing else about the rectangle is stored or changed.
 */
#include "core/screens/ui_config_remote_ra.h"

namespace Vexlo
{

void UIConfigRemoteRA::UpdateUI(RectTransform& rect, bool isEnableRA) const
{
    rect.SetSizeDelta(isEnableRA ? sizeDeltaRA : sizeDeltaDefault);
    rect.SetAnchoredPosition(isEnableRA ? positionRA : positionDefault);
}

void UIConfigRemoteRA::SetDataRA(const RectTransform& rect)
{
    positionRA = rect.anchoredPosition();
    sizeDeltaRA = rect.sizeDelta();
}

void UIConfigRemoteRA::SetDataDefault(const RectTransform& rect)
{
    positionDefault = rect.anchoredPosition();
    sizeDeltaDefault = rect.sizeDelta();
}

} // namespace Vexlo
