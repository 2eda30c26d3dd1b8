#pragma once

#include "engine/physics/simulation/contact.h"

namespace Engine::Simulation
{
// Gathers the contacts of a step, and hands each the impulses that it ended the previous step with.
class ContactFinder
{
public:
    // Units. Surfaces this near each other are in contact.
    static constexpr float kTouchDistance = 0.02f;

    void BeginStep(float deltaTime);

    // Adds the contacts between a fixture of an awake body and another fixture, and returns them.
    std::span<const Contact> Collide(const Fixture& a, const Fixture& b);

    std::span<Contact> contacts() { return m_Contacts; }

private:
    void CollideWithPieces(const Fixture& a, size_t piece, const Fixture& b, float fall);
    void CollideWithWell(const Fixture& a, size_t piece, const Fixture& b, float fall);
    void Add(Contact contact, const ContactPatch& patch);
    void ReuseImpulses(Contact& contact) const;

    float m_DeltaTime = 0.f;
    std::vector<Contact> m_Contacts;
    std::vector<Contact> m_Previous; // their bodies may be gone
    std::vector<const Contact*> m_PreviousByKey;
};
} // namespace Engine::Simulation
