#pragma once

#include "ui/kit/kit.h"

namespace Vexlo
{

class PowerUpOfferPopup;

// A power-up's icon in its light, over what it does. It takes the top 720 of a popup's panel. Returns the picture.
Kit::Widget<RectTransform> BuildPowerUpPortrait(SceneObject& panel, std::string_view icon,
                                                std::string_view description);
// The frame and the buttons of both layouts. Returns the panel, with room for a portrait.
Kit::Widget<RectTransform> BuildPowerUpOffer(PowerUpOfferPopup& popup, std::string_view title);
// The size of the pack, beside the portrait. The widget's object is a holder of that name.
Kit::Widget<Text> BuildPowerUpAmount(SceneObject& panel, std::string holderName, std::string labelName);

} // namespace Vexlo
