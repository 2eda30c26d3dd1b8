/*
 * Turns a treasure kind into its item id and back by adding or removing one prefix, so renaming an
 * enumerator also changes the id under which it is counted.
 */
#include "progression/treasure_hunt/special_item_id.h"

#include "core/text/parse.h"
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
    return Engine::EnumFromName<SpecialItemID>(ReplaceAll(itemId, kPrefix, "")).value_or(SpecialItemID::None);
}

} // namespace Vexlo::TreasureHunt
