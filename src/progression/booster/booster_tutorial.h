#pragma once

#include "core/registry/base_behaviour.h"
#include "engine/canvas/rect_transform.h"
#include "progression/booster/booster_id.h"

namespace Vexlo
{

class PopupBoosterInGame;

// Has the player press each new booster once. It ends when its object goes off.
class BoosterTutorial final : public _BaseBehaviour
{
public:
    void RunTutorial(std::vector<BoosterId> boosterIds, PopupBoosterInGame& popup);

    void OnDisable() override;

private:
    Routine IETutorial(std::vector<BoosterId> boosterIds, Ref<PopupBoosterInGame> popup);

    Ref<RectTransform> m_Highlighted;
};

} // namespace Vexlo
