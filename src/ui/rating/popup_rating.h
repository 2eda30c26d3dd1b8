#pragma once

#include "core/screens/base_popup.h"

namespace Engine
{
class Button;
} // namespace Engine

namespace Vexlo
{

// Asks for a rating in the store, until the player has given one.
class PopupRating final : public BasePopup
{
public:
    Ref<Button> btnNoThanks;
    Ref<Button> btnRate;

    void OnStart() override;

private:
    void Rate();
};

PopupRating& BuildPopupRating(SceneObject& parent);

} // namespace Vexlo
