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
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    // With their friction, pulled items would lock into an arch over the opening, so they lose it while inside.
    struct Slippery
    {
        Ref<Collider> collider;
        float ownFriction;
    };

    Ref<Hole> m_Hole;
    std::vector<Ref<Collider>> m_IgnoreExit;
    std::vector<Slippery> m_Slippery;
};

} // namespace Vexlo
