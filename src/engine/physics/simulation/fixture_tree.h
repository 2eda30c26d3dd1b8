#pragma once

#include "engine/physics/simulation/body.h"

namespace Engine::Simulation
{
// Finds fixtures by their bounds. A fixture that stands still costs nothing here.
class FixtureTree
{
public:
    FixtureTree();
    ~FixtureTree();

    void Insert(Fixture& fixture);
    void Update(Fixture& fixture);
    void Remove(Fixture& fixture);

    // Replaces `found` with the fixtures on the layers of the mask that overlap the box, in the order of their ids.
    // A fixture whose bounds are not finite is never found.
    void Query(const Bounds& box, uint32_t layerMask, std::vector<Fixture*>& found);

private:
    struct Tree;

    std::unique_ptr<Tree> m_Tree;
    int m_InsertsSinceRebuild = 0;
};
} // namespace Engine::Simulation
