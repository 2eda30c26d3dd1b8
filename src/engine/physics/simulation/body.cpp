#include "engine/physics/simulation/body.h"

namespace Engine::Simulation
{
// The centre is that of the pieces by their bulk; the inertia is that of the box around them all.
void Body::UpdateMassDistribution()
{
    Bounds bounds = Bounds::Nothing();
    Vec3 moment(0.f);
    float bulk = 0.f;
    isRound = false;
    for (const Fixture* fixture : fixtures)
    {
        if (fixture->isTrigger)
            continue;
        for (const Convex& piece : fixture->solid->pieces)
        {
            const Bounds box = piece.BoundsAt(fixture->local);
            const float volume = box.size().x * box.size().y * box.size().z;
            bounds.Include(box);
            moment += box.center() * volume;
            bulk += volume;
            isRound = isRound || !piece.topology;
        }
    }
    if (bulk <= 0.f)
        return;

    const Vec3 squared = bounds.size() * bounds.size();
    centerOfMass = moment / bulk;
    unitInertia = Vec3(squared.y + squared.z, squared.x + squared.z, squared.x + squared.y) / 12.f;
    reach = glm::length(bounds.size()) / 2;
}
} // namespace Engine::Simulation
