#pragma once

#include "core/prelude.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"

namespace Vexlo
{

// A swarm of icons that bursts out of one point and then flies, one after another, to a second.
struct IconFlight
{
    Vec3 from;
    Vec3 to;
    int count;
    float spawnRadius;
    float timeFly;
    std::function<void()> onFirstLanding;

    // Flies the first `count` of `icons`, and spawns any that are missing. The rest are switched off.
    Sequence Start(Component& owner, std::vector<Ref<SceneObject>>& icons, const Template& source,
                   SceneObject* parent) const;
};

} // namespace Vexlo
