/*
 * Turns the use of an empty slot into an error naming its type.
 */
#include "core/config/config_slot.h"

#include "engine/base/type_name.h"

namespace Vexlo
{

void ThrowMissingConfig(const std::type_info& slotType)
{
    throw std::logic_error(Engine::FullTypeName(slotType) + " has not been loaded");
}

} // namespace Vexlo
