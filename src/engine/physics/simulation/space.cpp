/*
 * Keeps each fixture's world pose and bounds in step with its body and answers spatial questions
 * in two stages. The tree first yields candidates by bounds and layer, then triggers, fixtures of
 * the same body or shapes that do not really touch are filtered out, as the question requires. A
 * moved body must go through Place before queries see its new position. Casts share one candidate
 * list, so they must not run at the same time.
 */
#include "engine/physics/simulation/space.h"

namespace Engine::Simulation
{
namespace
{

void UpdatePose(Fixture& fixture)
{
    fixture.pose = fixture.body->pose * fixture.local;
    fixture.bounds = fixture.solid->BoundsAt(fixture.pose);
}

// A well has no pieces, so it overlaps nothing here.
bool Overlap(const Fixture& a, const Fixture& b)
{
    for (const Convex& mine : a.solid->pieces)
        for (const Convex& theirs : b.solid->pieces)
            if (Intersect({mine, a.pose}, {theirs, b.pose}))
                return true;
    return false;
}

} // namespace

void Space::SetLayersCollide(int a, int b, bool collide)
{
    // Writes both directions, so that the answer is the same whichever layer asks. An index
    // outside the table throws.
    for (const auto& [layer, other] : {std::pair(a, b), std::pair(b, a)})
    {
        LayerMask& mask = m_Meets.at(layer);
        mask = collide ? mask | Layers::MaskOf(other) : mask & ~Layers::MaskOf(other);
    }
}

void Space::Attach(Fixture& fixture, Body& body)
{
    fixture.body = &body;
    fixture.id = ++m_LastId;
    body.fixtures.push_back(&fixture);
    // The bounds depend on the body's pose, so they are worked out before the fixture enters the
    // tree.
    UpdatePose(fixture);
    m_Tree.Insert(fixture);
}

void Space::Detach(Fixture& fixture)
{
    m_Tree.Remove(fixture);
    std::erase(fixture.body->fixtures, &fixture);
    fixture.body = nullptr;
}

void Space::Place(Body& body)
{
    for (Fixture* fixture : body.fixtures)
    {
        UpdatePose(*fixture);
        m_Tree.Update(*fixture);
    }
}

void Space::FindSolids(const Bounds& box, LayerMask layers, std::vector<Fixture*>& found)
{
    m_Tree.Query(box, layers, found);
    std::erase_if(found, [](const Fixture* other) { return other->isTrigger; });
}

void Space::FindNeighbours(const Fixture& fixture, const Bounds& box, std::vector<Fixture*>& found)
{
    FindSolids(box, LayersMeeting(fixture.layer), found);
    std::erase_if(found, [&](const Fixture* other) { return other->body == fixture.body; });
}

void Space::FindInside(const Fixture& trigger, std::vector<Fixture*>& found)
{
    FindNeighbours(trigger, trigger.bounds, found);
    std::erase_if(found, [&](const Fixture* other) {
        // Tested first, because it spares static pairs the costly test of their shapes.
        const bool bothStatic = trigger.body->motion == Motion::Static && other->body->motion == Motion::Static;
        return bothStatic || !Overlap(*other, trigger);
    });
}

std::optional<CastResult> Space::Cast(const Ray& ray, float radius, float maxDistance, LayerMask layers)
{
    constexpr float kFarthest = 1e4f; // units; stands in for an endless ray
    constexpr float kThickness = 0.01f;
    // Even an infinite distance now gives a finite end point, which the box round the path needs.
    maxDistance = std::min(maxDistance, kFarthest);
    Bounds path{ray.origin, ray.origin};
    path.Include(ray.PointAt(maxDistance));
    FindSolids(path.Grown(radius + kThickness), layers, m_CastCandidates);

    std::optional<CastResult> first;
    for (Fixture* fixture : m_CastCandidates)
    {
        for (const Convex& piece : fixture->solid->pieces)
        {
            // The nearest touch so far limits the next search: after a hit at 5 units, the
            // remaining pieces are tried only up to 5.
            const float limit = first ? first->touch.distance : maxDistance;
            if (const auto touch = CastBall(ray.origin, ray.direction, radius, limit, {piece, fixture->pose}))
                first = CastResult{fixture, *touch};
        }
    }
    return first;
}

} // namespace Engine::Simulation
