#pragma once

#include "engine/physics/simulation/contact.h"

namespace Engine::Simulation
{
// Gives awake bodies the velocities that their contacts allow, and moves them out of overlaps without speeding
// them up. Each body's `slot` must be its index in `awake`.
class ContactSolver
{
public:
    ContactSolver();
    ~ContactSolver();

    void Solve(std::span<Body* const> awake, std::span<Contact> contacts, float deltaTime);

private:
    struct Workspace;

    std::unique_ptr<Workspace> m_Workspace;
};
} // namespace Engine::Simulation
