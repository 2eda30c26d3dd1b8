#pragma once

#include "core/prelude.h"
#include "engine/canvas/rect_transform.h"
#include "progression/booster/booster_id.h"

namespace Vexlo
{

class ButtonBooster;

// A row of booster buttons, as the popup before a level and the one after a loss both have.
class BoosterPicker
{
public:
    std::vector<Ref<ButtonBooster>> buttonBoosters;

    // Boosters are switched on, and the player has come far enough to be offered them.
    static bool IsOnOffer();
    // For the level that has just started: takes each from the stock, unless it is free just now, and announces it.
    static void UseBoosters(const std::vector<BoosterId>& boosterIds);
    // Only announces it.
    static void UserBooster(BoosterId id);

    // Null for a booster that has none.
    ButtonBooster* GetButtonBoosterById(BoosterId id) const;
    // Those that are chosen or unlimited, in the order of the buttons.
    std::vector<BoosterId> GetSelectedBoosters() const;

protected:
    void ShowButtons(const std::vector<BoosterId>& boosterIds);
    void HideButtons();
};

// Fills the picker with one button for each booster, in a hollow of 740 by 370.
RectTransform& BuildBoosterButtons(BoosterPicker& picker, SceneObject& parent);

} // namespace Vexlo
