#pragma once

#include "gameplay/items/base_item.h"
#include "progression/treasure_hunt/special_item_id.h"

namespace Vexlo
{

// A treasure of the hunt, lying in a level.
class SpecialObject : public BaseItem
{
public:
    TreasureHunt::SpecialItemID specialItemID = TreasureHunt::SpecialItemID::None;

    void OnCollected(const Vec3& position) override;
};

} // namespace Vexlo
