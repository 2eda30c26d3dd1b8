#pragma once

#include "progression/rewards/chest_info_popup.h"

namespace Vexlo
{

// Tells how many stars the star chest still needs.
class PopupStarChest final : public ChestInfoPopup
{
public:
    void Show() override;
};

PopupStarChest& BuildPopupStarChest(SceneObject& parent);

} // namespace Vexlo
