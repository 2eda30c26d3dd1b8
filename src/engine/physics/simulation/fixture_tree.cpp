#include "engine/physics/simulation/fixture_tree.h"

#include "engine/physics/simulation/bullet_math.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <algorithm>
#include <cmath>

namespace Engine::Simulation
{
struct FixtureTree::Tree
{
    btDbvt nodes;
    btNodeStack stack;
};

namespace
{
constexpr float kSlack = 0.1f; // units a fixture can move before its leaf has to
constexpr int kFewInserts = 64;

btDbvtVolume ToVolume(const Bounds& box)
{
    return btDbvtVolume::FromMM(ToBullet<btVector3>(box.min), ToBullet<btVector3>(box.max));
}

// Bullet's rebuild of the tree recurses without end once a volume holds a NaN, and an infinite volume has a NaN
// centre. A fixture with such bounds cannot meet anything, so it stays out of the tree until they are finite again.
bool IsFinite(const Bounds& box)
{
    for (int axis = 0; axis < 3; ++axis)
        if (!std::isfinite(box.min[axis]) || !std::isfinite(box.max[axis]))
            return false;
    return true;
}

btDbvtNode* LeafOf(const Fixture& fixture)
{
    return static_cast<btDbvtNode*>(fixture.leaf);
}

struct Collector final : btDbvt::ICollide
{
    Collector(const Bounds& box, uint32_t layerMask, std::vector<Fixture*>& found)
        : box(box), layerMask(layerMask), found(found)
    {}

    using ICollide::Process;
    void Process(const btDbvtNode* leaf) override
    {
        auto* fixture = static_cast<Fixture*>(leaf->data);
        if ((layerMask >> fixture->layer & 1u) != 0 && fixture->bounds.Overlaps(box))
            found.push_back(fixture);
    }

    const Bounds& box;
    uint32_t layerMask;
    std::vector<Fixture*>& found;
};
} // namespace

FixtureTree::FixtureTree() : m_Tree(std::make_unique<Tree>()) {}

FixtureTree::~FixtureTree() = default;

void FixtureTree::Insert(Fixture& fixture)
{
    if (!IsFinite(fixture.bounds))
        return;
    fixture.leaf = m_Tree->nodes.insert(ToVolume(fixture.bounds), &fixture);
    ++m_InsertsSinceRebuild;
}

void FixtureTree::Update(Fixture& fixture)
{
    if (!LeafOf(fixture) || !IsFinite(fixture.bounds))
    {
        Remove(fixture);
        return Insert(fixture);
    }
    if (LeafOf(fixture)->volume.Contain(ToVolume(fixture.bounds)))
        return;
    btDbvtVolume roomy = ToVolume(fixture.bounds.Grown(kSlack));
    m_Tree->nodes.update(LeafOf(fixture), roomy);
}

void FixtureTree::Remove(Fixture& fixture)
{
    if (LeafOf(fixture))
        m_Tree->nodes.remove(LeafOf(fixture));
    fixture.leaf = nullptr;
}

void FixtureTree::Query(const Bounds& box, uint32_t layerMask, std::vector<Fixture*>& found)
{
    // Fixtures that arrive row by row, as a level's do, leave the tree lopsided.
    if (m_InsertsSinceRebuild > kFewInserts)
    {
        constexpr int kBottomUpLeaves = 4;
        m_Tree->nodes.optimizeTopDown(kBottomUpLeaves);
        m_InsertsSinceRebuild = 0;
    }

    found.clear();
    Collector collector(box, layerMask, found);
    m_Tree->nodes.collideTVNoStackAlloc(m_Tree->nodes.m_root, ToVolume(box), m_Tree->stack, collector);
    std::ranges::sort(found, {}, &Fixture::id);
}
} // namespace Engine::Simulation
