#pragma once

#include "engine/physics/simulation/contact_finder.h"
#include "engine/physics/simulation/contact_solver.h"
#include "engine/physics/simulation/rest_keeper.h"

namespace Engine::Simulation
{

// The simulation, which knows nothing of the scene. A step visits only the awake bodies and what is next to them,
// so Bullet's own world, which walks every body, is not used: its tree, distance queries and solver are.
class World
{
public:
    Vec3 gravity{0.f, -30.f, 0.f}; // units a second squared; brisk, or things would hang over a passing hole

    Space& space() { return m_Space; }
    int awakeCount() const { return static_cast<int>(m_Rest.awake().size()); }

    // A body that is Static and has no fixtures is out of the world.
    void MakeKinematic(Body& body);
    void MakeDynamic(Body& body);
    void Remove(Body& body);

    void Attach(Fixture& fixture, Body& body);
    void Detach(Fixture& fixture);
    void Reshape(Fixture& fixture, std::shared_ptr<const Solid> solid, const Pose& local);
    void SetLayer(Fixture& fixture, int layer);

    void Wake(Body& body) { m_Rest.Wake(body); }
    void Teleport(Body& body, const Pose& pose);
    // Takes a kinematic body there during the next step, pushing what is in its way.
    void Move(Body& body, Vec3 position, float deltaTime);

    void Step(float deltaTime);
    // The bodies that the last step moved. Good until the next change to the world.
    std::span<Body* const> moved() const { return m_Moved; }

private:
    void Disturb(Body& body);
    void GatherContacts(Body& body, float deltaTime);
    void Accelerate(Body& body, float deltaTime) const;
    void Advance(Body& body, float deltaTime);

    Space m_Space;
    RestKeeper m_Rest{m_Space};
    ContactFinder m_Finder;
    ContactSolver m_Solver;
    uint64_t m_StepCount = 0;
    std::vector<Body*> m_Driven;
    std::vector<Body*> m_Moved;
    std::vector<Fixture*> m_Neighbours;
};

} // namespace Engine::Simulation
