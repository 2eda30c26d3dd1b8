#pragma once

#include "core/registry/base_behaviour.h"
#include "gameplay/hole/player_hole.h"

namespace Vexlo
{

// On a level that is one template instead of an asset.
class LevelObject : public _BaseBehaviour
{
public:
    Ref<PlayerHoleStartPoint> startPoint;

    Vec3 GetStartPlayerHolePosition() const { return startPoint->object().position(); }
};

struct LevelConfigDataModel
{
    int index = 0;
    Ref<LevelObject> levelObject;
};

} // namespace Vexlo
