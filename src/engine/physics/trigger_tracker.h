#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/simulation/space.h"

namespace Engine
{

// Remembers what is inside each trigger, and tells the triggers' listeners what a step has changed.
class TriggerTracker
{
public:
    void Watch(const Simulation::Fixture& trigger);
    void Report(Simulation::Space& space);

private:
    struct Side
    {
        Ref<Collider> collider;
        const Simulation::Fixture* fixture = nullptr; // lives as long as the collider
        uint64_t id = 0;

        // False once the collider has left the world, even if it has come back since.
        bool isCurrent() const { return collider && fixture->isAttached() && fixture->id == id; }
    };

    struct Overlap
    {
        Side trigger;
        Side other;

        std::pair<uint64_t, uint64_t> key() const { return {trigger.id, other.id}; }
    };

    static Side SideOf(const Simulation::Fixture& fixture);
    static void Deliver(const Overlap& overlap, void (TriggerListener::*callback)(Collider&));
    void FindOverlaps(Simulation::Space& space);

    std::vector<Side> m_Triggers;
    std::vector<Overlap> m_Overlaps; // in the order of their keys
    std::vector<Overlap> m_Previous;
    std::vector<Simulation::Fixture*> m_Inside;
};

} // namespace Engine
