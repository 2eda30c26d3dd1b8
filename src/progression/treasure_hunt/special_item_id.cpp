#include "progression/treasure_hunt/special_item_id.h"

#include "engine/records/reflect.h"

namespace Vexlo::TreasureHunt
{

std::string ItemIdOf(SpecialItemID kind)
{
    return "SpecialItem_" + Engine::EnumName(kind);
}

} // namespace Vexlo::TreasureHunt
