/*
 * Holds the scene-wide look-up cache shared by all behaviours, and switches objects on and off. A
 * component passed as target stands for its whole object.
 */
#include "core/registry/base_behaviour.h"

#include "platform/run_state.h"

namespace Vexlo
{

BaseBehaviour::Cache& BaseBehaviour::FindDictionary()
{
    struct SceneFinds : Cache
    {};
    return Platform::RunState<SceneFinds>();
}

void _BaseBehaviour::SetActive(bool isActive)
{
    object().SetActive(isActive);
}

void _BaseBehaviour::SetActive(const Ref<SceneObject>& target, bool isActive)
{
    if (target)
        target->SetActive(isActive);
}

void _BaseBehaviour::SetActive(const Ref<Component>& target, bool isActive)
{
    if (target)
        target->object().SetActive(isActive);
}

void _BaseBehaviour::SetActiveObjectIfMatch(const Ref<SceneObject>& target, const Ref<SceneObject>& match)
{
    // An empty target is left alone even if the match is empty too, because SetActive checks it.
    SetActive(target, target == match);
}

} // namespace Vexlo
