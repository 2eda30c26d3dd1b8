/*
 * Reports a payload of the wrong type by naming both types; an empty payload is reported as void.
 */
#include "core/events/payload.h"

#include "engine/base/type_name.h"

#include <stdexcept>

namespace Vexlo
{

void Payload::ThrowNot(const std::type_info& expected) const
{
    throw std::logic_error("An event carries " + Engine::TypeName(m_Value.type()) + " where its listener expects " +
                           Engine::TypeName(expected));
}

} // namespace Vexlo
