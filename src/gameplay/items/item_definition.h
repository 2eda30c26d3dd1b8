#pragma once

#include "core/prelude.h"
#include "engine/canvas/sprite.h"
#include "engine/scene/template.h"
#include "gameplay/items/special_item_id.h"

namespace Vexlo
{

// One kind of item, as levels and objectives know it.
struct ItemDefinition
{
    Template prefab;
    std::string id;
    SpecialItemID specialItemId = SpecialItemID::SoccerBall;
    Sprite icon;
    int exp = 0;
    // Hints for level makers: each placed item has a kinematic flag of its own.
    bool kinematic = false;
    bool canBeGoal = false;

    const std::string& GetId() const { return id; }
    void SetId(std::string value) { id = std::move(value); }
    int GetXp() const { return exp; }
    void SetXp(int value) { exp = value; }
    const Sprite& GetIcon() const { return icon; }
    void SetIcon(Sprite value) { icon = std::move(value); }
    // Warns when there is none.
    const Template& GetPrefab() const;
    void SetPrefab(Template value) { prefab = std::move(value); }
    bool GetStartAsKinematic() const { return kinematic; }
    void SetStartAsKinematic(bool value) { kinematic = value; }
    bool GetCanBeGoal() const { return canBeGoal; }
    void SetCanBeGoal(bool value) { canBeGoal = value; }
    SpecialItemID GetSpecialId() const { return specialItemId; }
    void SetSpecialId(SpecialItemID value) { specialItemId = value; }
};

} // namespace Vexlo
