#pragma once

#include "core/screens/base_popup.h"

namespace Engine
{
class Button;
} // namespace Engine

namespace Vexlo
{

// Explains the treasure hunt in three pictures.
class PopUpTreasureHuntInfo final : public BasePopup
{
public:
    Ref<Button> btnContinue;

    void OnCreate() override;
};

PopUpTreasureHuntInfo& BuildPopUpTreasureHuntInfo(SceneObject& parent);

} // namespace Vexlo
