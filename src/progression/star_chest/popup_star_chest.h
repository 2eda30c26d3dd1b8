#pragma once

#include "progression/rewards/chest_info_popup.h"

namespace Vexlo
{

class PopupStarChest final : public ChestInfoPopup
{
public:
    void Show() override;
};

PopupStarChest& BuildPopupStarChest(SceneObject& parent);

} // namespace Vexlo
