#pragma once

#include "engine/physics/simulation/convex_queries.h"
#include "engine/physics/simulation/fixture_tree.h"
#include "engine/scene/layers.h"

#include <array>

namespace Engine::Simulation
{

struct CastResult
{
    Fixture* fixture;
    Proximity touch;
};

// Where the fixtures are, which layers meet, and the questions that can be asked about them.
class Space
{
public:
    Space() { m_Meets.fill(Layers::kAll); }

    void SetLayersCollide(int a, int b, bool collide);
    LayerMask LayersMeeting(int layer) const { return m_Meets.at(layer); }

    void Attach(Fixture& fixture, Body& body);
    void Detach(Fixture& fixture);
    // After the body has moved, or one of its fixtures has changed.
    void Place(Body& body);
    uint64_t lastId() const { return m_LastId; }

    // These replace `found`, in the order of the ids.
    void FindSolids(const Bounds& box, LayerMask layers, std::vector<Fixture*>& found);
    // Solids of other bodies that the fixture can meet and whose bounds overlap the box.
    void FindNeighbours(const Fixture& fixture, const Bounds& box, std::vector<Fixture*>& found);
    void FindInside(const Fixture& trigger, std::vector<Fixture*>& found);

    std::optional<CastResult> Cast(const Ray& ray, float radius, float maxDistance, LayerMask layers);

private:
    FixtureTree m_Tree;
    std::array<LayerMask, Layers::kCount> m_Meets;
    uint64_t m_LastId = 0;
    std::vector<Fixture*> m_CastCandidates;
};

} // namespace Engine::Simulation
