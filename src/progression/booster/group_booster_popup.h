#pragma once

#include "progression/booster/popup_booster_in_game.h"
#include "progression/booster/popup_buy_booster.h"

namespace Vexlo
{

// Holds the popups of the boosters. Reach it as `ui().groupBoosterPopup`.
class GroupBoosterPopup final : public _BaseBehaviour
{
public:
    std::vector<Ref<PopupBuyBooster>> popupBuyBoosters;
    Ref<PopupBoosterInGame> popupBoosterInGame;

    // Null for a booster that has none.
    PopupBuyBooster* GetPopupBuyBoosterById(BoosterId id) const
    {
        const auto found = std::ranges::find(popupBuyBoosters, id, &PopupBuyBooster::boosterId);
        return found == popupBuyBoosters.end() ? nullptr : found->get();
    }
};

GroupBoosterPopup& BuildGroupBoosterPopup(SceneObject& parent);

} // namespace Vexlo
