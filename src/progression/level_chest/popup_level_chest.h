#pragma once

#include "progression/rewards/chest_info_popup.h"

namespace Vexlo
{

// Shows the record as the widget last left it.
class PopupLevelChest final : public ChestInfoPopup
{
public:
    void Show() override;
};

PopupLevelChest& BuildPopupLevelChest(SceneObject& parent);

} // namespace Vexlo
