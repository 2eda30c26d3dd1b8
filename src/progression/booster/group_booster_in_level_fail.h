#pragma once

#include "core/registry/base_behaviour.h"
#include "progression/booster/booster_picker.h"

namespace Vexlo
{

// The boosters on offer for a retry. The choice is forgotten when the group goes off.
class GroupBoosterInLevelFail final : public _BaseBehaviour, public BoosterPicker
{
public:
    void Show(const std::vector<BoosterId>& boosterIds)
    {
        ShowButtons(boosterIds);
        SetActive(true);
    }

    void OnDisable() override { HideButtons(); }
};

// It takes the top 730 of the panel.
GroupBoosterInLevelFail& BuildGroupBoosterInLevelFail(SceneObject& panel);

} // namespace Vexlo
