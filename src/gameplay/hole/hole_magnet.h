#pragma once

#include "core/prelude.h"
#include "engine/physics/collider.h"

namespace Vexlo
{

class Hole;

// The magnet helper: draws every item in its volume, bombs apart, to the middle of the hole.
class HoleMagnet : public Component, public TriggerListener
{
public:
    void OnCreate() override;
    void OnTriggerStay(Collider& other) override;

private:
    Ref<Hole> m_Hole;
    std::vector<Ref<Collider>> m_IgnoreExit;
};

} // namespace Vexlo
