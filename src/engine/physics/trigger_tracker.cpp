/*
 * Turns the overlaps of watched triggers into exit, enter and stay calls by comparing the list
 * found now with the one kept from the previous report. The comparison is a binary search on pairs
 * of ids, so triggers must be watched, and fixtures found inside them, in ascending order of id.
 */
#include "engine/physics/trigger_tracker.h"

#include "engine/scene/scene_object.h"
#include "platform/log.h"

namespace Engine
{

void TriggerTracker::Watch(const Simulation::Fixture& trigger)
{
    m_Triggers.push_back(SideOf(trigger));
}

void TriggerTracker::Report(Simulation::Space& space)
{
    m_Previous.swap(m_Overlaps);
    FindOverlaps(space);

    // A collider that has left the world gets no exit call, as Deliver checks both sides first.
    for (const Overlap& overlap : m_Previous)
        if (!std::ranges::binary_search(m_Overlaps, overlap.key(), {}, &Overlap::key))
            Deliver(overlap, &TriggerListener::OnTriggerExit);
    for (const Overlap& overlap : m_Overlaps)
    {
        if (!std::ranges::binary_search(m_Previous, overlap.key(), {}, &Overlap::key))
            Deliver(overlap, &TriggerListener::OnTriggerEnter);
        Deliver(overlap, &TriggerListener::OnTriggerStay);
    }
}

TriggerTracker::Side TriggerTracker::SideOf(const Simulation::Fixture& fixture)
{
    return {fixture.owner, &fixture, fixture.id};
}

void TriggerTracker::FindOverlaps(Simulation::Space& space)
{
    // Must run before the loop below follows the fixture pointers, which live only as long as
    // their colliders. Erasing keeps the order that the searches need.
    std::erase_if(m_Triggers, [](const Side& trigger) { return !trigger.isCurrent(); });
    m_Overlaps.clear();
    for (const Side& trigger : m_Triggers)
    {
        space.FindInside(*trigger.fixture, m_Inside);
        for (const Simulation::Fixture* other : m_Inside)
            m_Overlaps.push_back({trigger, SideOf(*other)});
    }
}

// Asked anew for each listener, as an earlier call may have switched either collider off.
void TriggerTracker::Deliver(const Overlap& overlap, void (TriggerListener::*callback)(Collider&))
{
    for (int i = 0; overlap.trigger.isCurrent() && overlap.other.isCurrent(); ++i)
    {
        // Looked up on each pass, as the last callback may have changed the object's components.
        const SceneObject& object = overlap.trigger.collider->object();
        if (i == object.componentCount())
            return;
        Component& component = object.component(i);
        if (auto* listener = dynamic_cast<TriggerListener*>(&component); listener && component.isRunning())
            Platform::Log::Guarded([&] { (listener->*callback)(*overlap.other.collider); });
    }
}

} // namespace Engine
