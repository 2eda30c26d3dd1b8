/*
 * Throws the error for using an empty handle, naming its type.
 */
#include "engine/base/ref.h"

#include "engine/base/type_name.h"

namespace Engine
{

void Detail::ThrowEmptyRef(const std::type_info& refType)
{
    throw EmptyRefError("An empty " + FullTypeName(refType) + " was used");
}

} // namespace Engine
