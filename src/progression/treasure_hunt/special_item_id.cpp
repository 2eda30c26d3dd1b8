#include "progression/treasure_hunt/special_item_id.h"

#include "engine/records/reflect.h"

namespace Vexlo::TreasureHunt
{
namespace
{

constexpr std::string_view kPrefix = "SpecialItem_";

} // namespace

std::string ItemIdOf(SpecialItemID kind)
{
    return std::string(kPrefix) + Engine::EnumName(kind);
}

SpecialItemID KindOf(std::string_view itemId)
{
    while (itemId.starts_with(kPrefix))
        itemId.remove_prefix(kPrefix.size());
    return Engine::EnumFromName<SpecialItemID>(itemId).value_or(SpecialItemID::None);
}

} // namespace Vexlo::TreasureHunt
