/*
 * Checks that the tree finds the fixtures whose bounds are finite and leaves the others out. The
 * helpers change a fixture and then tell the tree, and a query over a huge box lists the ids that
 * it returns.
 */
#include "engine/physics/simulation/fixture_tree.h"

#include <gtest/gtest.h>

#include <deque>

namespace Engine::Simulation
{
namespace
{

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

class FixtureTreeTest : public testing::Test
{
protected:
    // In rows of ten, half a unit across.
    void Add(uint64_t count, float height)
    {
        for (uint64_t i = 0; i < count; ++i)
        {
            Fixture& fixture = m_Fixtures.emplace_back();
            // The id is also the index in the deque, which Move relies on.
            fixture.id = m_Fixtures.size() - 1;
            const Vec3 corner(static_cast<float>(i % 10), height, static_cast<float>(i / 10));
            fixture.bounds = {corner, corner + 0.5f};
            m_Tree.Insert(fixture);
        }
    }

    void Move(uint64_t id, const Bounds& bounds)
    {
        m_Fixtures[id].bounds = bounds;
        m_Tree.Update(m_Fixtures[id]);
    }

    std::vector<uint64_t> Found()
    {
        std::vector<Fixture*> found;
        m_Tree.Query({Vec3(-1e9f), Vec3(1e9f)}, ~0u, found);
        std::vector<uint64_t> ids;
        for (const Fixture* fixture : found)
            ids.push_back(fixture->id);
        return ids;
    }

    // A deque, because its elements stay where they are as it grows, and the tree hands back
    // pointers to them.
    std::deque<Fixture> m_Fixtures;
    FixtureTree m_Tree;
};

// Items thrown to NaN by a damaged level once made the tree's next rebuild recurse until the stack ran out.
TEST_F(FixtureTreeTest, LeavesOutFixturesUntilTheirBoundsAreFiniteAgain)
{
    const Bounds astray{Vec3(kNaN, 0.f, 0.f), Vec3(kNaN, 0.5f, 0.5f)};
    Add(100, 0.f);
    Found();
    for (uint64_t id = 0; id < 100; id += 10)
        Move(id, astray);
    Add(100, 1.f);
    // Ten of the first hundred are astray, so 90 of them and the 100 new ones are found.
    EXPECT_EQ(Found().size(), 190u);

    Move(0, {Vec3(0.f), Vec3(0.5f)});
    Move(1, {Vec3(-INFINITY), Vec3(0.5f)});
    const std::vector<uint64_t> found = Found();
    EXPECT_EQ(found.size(), 190u);
    EXPECT_NE(std::ranges::find(found, 0u), found.end());
    EXPECT_EQ(std::ranges::find(found, 1u), found.end());

    // Fixture 1 and those still astray are removed too, though queries no longer return them.
    for (Fixture& fixture : m_Fixtures)
        m_Tree.Remove(fixture);
    EXPECT_TRUE(Found().empty());
}

} // namespace
} // namespace Engine::Simulation
