#pragma once

#include "core/prelude.h"
#include "engine/physics/collider.h"

namespace Vexlo
{

// A filler for an inner corner, which gives way to whatever enters its trigger.
class GroundInnerCornerCollider : public Component, public TriggerListener
{
public:
    void OnTriggerEnter(Collider& /*other*/) override { object().SetActive(false); }
};

} // namespace Vexlo
