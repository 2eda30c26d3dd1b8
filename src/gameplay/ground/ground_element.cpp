/*
 * Marks a whole subtree with the same flags, each object before its children.
 */
#include "gameplay/ground/ground_element.h"

namespace Vexlo
{

void GroundElement::SetHideFlagsRecursively(SceneObject& root, int flags)
{
    root.GetOrAdd<HideFlags>().flags = flags;
    for (SceneObject* child : root.children())
        SetHideFlagsRecursively(*child, flags);
}

} // namespace Vexlo
