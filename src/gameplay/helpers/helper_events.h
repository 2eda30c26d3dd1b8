#pragma once

#include "engine/scene/scene_object.h"
#include "gameplay/config/helper_id.h"

namespace Vexlo
{

class BaseItem;

// The payload of USER_USE_HELPER. The buttons fill in only the id.
struct UserUseHelper
{
    HelperId helperId = HelperId::None;
    Engine::Ref<Engine::SceneObject> holeTransform{};
    std::vector<Engine::Ref<BaseItem>> remainingObjectiveItems{};
};

// The payload of COMPLETE_HELPER.
struct UserCompleteHelper
{
    HelperId helperId = HelperId::None;
};

// The payload of TURN_ON_COMPASS_DIRECTOR.
struct TurnOnCompassDirector
{
    Engine::Ref<Engine::SceneObject> holeTransform;
    std::vector<Engine::Ref<BaseItem>> remainingObjectiveItems;
};

} // namespace Vexlo
