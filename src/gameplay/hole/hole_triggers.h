#pragma once

#include "core/registry/base_behaviour.h"
#include "engine/physics/collider.h"

namespace Vexlo
{

class Hole;

// The rim: an item that reaches over the opening is no longer carried by the ground.
class HoleTrigger : public Component, public TriggerListener
{
public:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    Ref<Hole> m_Hole;
};

// Down in the shaft: an item that gets this far is swallowed.
class HoleValidator : public Component, public TriggerListener
{
public:
    void OnTriggerEnter(Collider& other) override;
};

// A boundary of the level, which ends an item's forced move-back once the item is out of it.
class TriggerForceMoveBack : public _BaseBehaviour, public TriggerListener
{
public:
    void OnTriggerExit(Collider& other) override;
};

} // namespace Vexlo
