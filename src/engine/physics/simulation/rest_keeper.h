#pragma once

#include "engine/physics/simulation/contact.h"
#include "engine/physics/simulation/space.h"

namespace Engine::Simulation
{

// Decides which dynamic bodies are awake. The rest are held: they count as ground, so a tower stands for ever and a
// step never visits it. Whatever carries a held body is never awake, for waking a body wakes all that rests on it.
class RestKeeper
{
public:
    explicit RestKeeper(Space& space) : m_Space(space) {}

    // Grows at its end when a body wakes.
    const std::vector<Body*>& awake() const { return m_Awake; }

    // A new dynamic body is held, unless the next step finds nothing under it.
    void Admit(Body& body);
    void Forget(Body& body);
    void Wake(Body& body);
    // The fixture is about to move, change or go, or has just arrived: what touches it wakes at the next step.
    void NoteChange(const Fixture& fixture);

    void BeginStep();
    // Wakes the contact's second body when the first hits it hard enough. A light touch leaves it standing.
    void WakeIfKnocked(const Contact& contact, float deltaTime);
    // Holds the bodies that have been still for a while, if all that carries them has been too.
    void HoldQuietBodies(std::span<const Contact> contacts, float deltaTime);

private:
    struct Change
    {
        Bounds bounds;
        int layer;
        uint64_t lastId; // what comes later, such as the next level, is not concerned
    };

    void WakeAround(const Change& change);
    void WakeRestingOn(const Fixture& fixture);
    void Release(Body& body);
    bool IsSupported(const Body& body);

    Space& m_Space;
    std::vector<Body*> m_Awake;
    std::vector<Body*> m_Admitted;
    std::vector<Change> m_Changes;
    std::vector<Fixture*> m_Neighbours;
    std::vector<Fixture*> m_Disturbed;
};

} // namespace Engine::Simulation
