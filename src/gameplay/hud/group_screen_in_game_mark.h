#pragma once

#include "core/registry/base_behaviour.h"

namespace Vexlo
{

// The two overlays round the screen's edge: time is running out, and time is frozen.
class GroupScreenInGameMark : public _BaseBehaviour
{
public:
    Ref<SceneObject> groupDangerous;
    Ref<SceneObject> groupFrozen;

    // Called every frame.
    void SetActiveDangerousMark(bool isActive)
    {
        if (groupDangerous->activeSelf() != isActive)
            groupDangerous->SetActive(isActive);
    }

    void SetActiveFrozenMark(bool isActive) { groupFrozen->SetActive(isActive); }
};

} // namespace Vexlo
