/*
 * Checks what triggers report and what rays and swept spheres hit. The trigger tests put bodies in
 * or above a trigger, run frames and compare the counter's tallies. The cast tests ask straight
 * after the scene is built, with no frame run in between. The seam test uses the plain engine
 * fixture, so the floor of the other tests is not laid under its tiles.
 */
#include "engine/physics/physics_test.h"

namespace Engine
{
namespace
{

using ColliderTest = PhysicsTest;

struct TriggerCounter : Component, TriggerListener
{
    int enters = 0;
    int stays = 0;
    int exits = 0;
    bool switchesOff = false;

    void OnTriggerEnter(Collider& other) override
    {
        ++enters;
        if (switchesOff)
            other.object().SetActive(false);
    }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider&) override { ++exits; }
};

TriggerCounter& AddTrigger(const Vec3& position)
{
    SceneObject& object = Scene::Create("trigger");
    object.SetPosition(position);
    object.Add<Collider>(CollisionShape::Cylinder(1.f, 1.f), Collider::Kind::Trigger);
    return object.Add<TriggerCounter>();
}

TEST_F(ColliderTest, TriggerReportsAPassageWithoutStoppingIt)
{
    TriggerCounter& counter = AddTrigger(kUp * 3.f);
    // The cube's base falls from 4. It meets the trigger, which spans 2.5 to 3.5, with its base at
    // 3.5 and leaves it with its top at 2.5, so they overlap for 1.5 units of the fall.
    RigidBody& body = AddBody(m_Cube, kUp * 4.f);
    RunSeconds(1.f);
    EXPECT_EQ(counter.enters, 1);
    EXPECT_GT(counter.stays, 3);
    EXPECT_EQ(counter.exits, 1);
    EXPECT_NEAR(body.position().y, 0.f, 0.01f);
}

TEST_F(ColliderTest, TriggerSeesHeldBodiesByShapeAndLayer)
{
    TriggerCounter& counter = AddTrigger(Vec3(0.f));
    // The cube's nearest corner is at (0.8, 0.8), about 1.13 from the axis, while the cylinder's
    // radius is 1.
    AddBody(m_Cube, {1.05f, 0.f, 1.05f}); // within the trigger's bounds only
    AddBody(m_Cube, {-0.5f, 0.f, 0.f}).object().SetLayer(1);
    AddBody(m_Cube, {0.5f, 0.f, 0.f});
    counter.object().SetLayer(2);
    Physics::SetLayersCollide(1, 2, false);
    RunFrames(5);
    EXPECT_EQ(counter.enters, 1);

    // The radius becomes 2 and takes in the corner cube; the cube that entered earlier is not
    // counted again, and layer 1 stays ignored.
    counter.object().SetLocalScale(2.f);
    RunFrames(5);
    EXPECT_EQ(counter.enters, 2);
    EXPECT_EQ(Physics::awakeBodyCount(), 0);
}

TEST_F(ColliderTest, ColliderSwitchedOffOnEntryIsNotReportedAgain)
{
    TriggerCounter& counter = AddTrigger(Vec3(0.f));
    counter.switchesOff = true;
    SceneObject& object = AddBody(m_Cube, Vec3(0.f)).object();
    // A second collider on the same object: the first entry switches both off, so the second must
    // not be counted.
    object.Add<Collider>(m_Ball);
    RunFrames(5);
    object.Destroy();
    RunFrames(5);
    EXPECT_EQ(counter.enters, 1);
    EXPECT_EQ(counter.stays + counter.exits, 0);
}

TEST_F(ColliderTest, CastsFindTheNearestSolidOfTheirLayers)
{
    AddTrigger(kUp * 3.f);
    SceneObject& cube = AddBody(m_Cube, Vec3(0.f)).object();
    cube.SetLayer(1);
    const Ray down{kUp * 10.f, -kUp};

    const auto hit = Physics::Raycast(down);
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit->collider->object(), &cube);
    EXPECT_NEAR(hit->distance, 9.5f, 0.002f);
    EXPECT_NEAR(hit->normal.y, 1.f, 0.002f);
    EXPECT_FALSE(Physics::Raycast(down, 9.f));
    EXPECT_EQ(Physics::Raycast(down, Physics::kAnyDistance, Layers::MaskOf(0)).value().collider, m_Floor.get());

    // The ray passes 0.15 outside the cube's face at x = 0.25, which a sphere of radius 0.2 still
    // reaches.
    const Ray beside{{0.4f, 10.f, 0.f}, -kUp};
    EXPECT_FALSE(Physics::Raycast(beside, 20.f, Layers::MaskOf(1)));
    EXPECT_TRUE(Physics::SphereCast(beside, 0.2f, 20.f, Layers::MaskOf(1)));

    // The direction is not of unit length; 20 times it leads from the start to (20, 0, -10).
    const auto slanted = Physics::Raycast({{0.f, 20.f, -30.f}, {1.f, -1.f, 1.f}});
    EXPECT_LT(glm::distance(slanted.value().point, Vec3(20.f, 0.f, -10.f)), 0.01f);
}

// Rounded edges are for contacts; a ray sees a box as it was made, so no seam between tiles lets one through.
using CastTest = EngineTest;

TEST_F(CastTest, RaysFindTilesAtTheirSeamsAndCorners)
{
    for (int x = 0; x < 2; ++x)
        for (int z = 0; z < 2; ++z)
            Scene::Create("tile").Add<Collider>(CollisionShape::Box({1.f, 1.f, 1.f}, {x + 0.5f, -0.5f, z + 0.5f}));
    const Vec3 down = -kUp;
    // In turn: the corner that all four tiles share, a seam between two, the outermost corner, and
    // a point just off the shared corner.
    for (const Vec3& at : {Vec3(1.f, 3.f, 1.f), Vec3(1.f, 3.f, 0.5f), Vec3(0.f, 3.f, 0.f), Vec3(0.999f, 3.f, 1.001f)})
    {
        const auto hit = Physics::Raycast({at, down});
        ASSERT_TRUE(hit) << at.x << " " << at.z;
        EXPECT_NEAR(hit->distance, 3.f, 1e-4f);
        EXPECT_NEAR(hit->normal.y, 1.f, 1e-6f);
    }
    EXPECT_FALSE(Physics::Raycast({{2.001f, 3.f, 1.f}, down}));
    EXPECT_FALSE(Physics::Raycast({{1.f, -0.5f, 1.f}, down})) << "a ray that starts inside hits nothing";

    const auto side = Physics::Raycast({{-3.f, -0.25f, 1.f}, kRight});
    ASSERT_TRUE(side);
    EXPECT_NEAR(side->point.x, 0.f, 1e-4f);
    EXPECT_NEAR(side->normal.x, -1.f, 1e-6f);
}

TEST_F(ColliderTest, FlatConvexShapeIsRefused)
{
    // Four corners of one parallelogram enclose no volume.
    EXPECT_THROW(CollisionShape::Convex(std::vector{Vec3(0.f), kRight, kForward, kRight + kForward}),
                 std::invalid_argument);
    EXPECT_THROW(CollisionShape::Convex({}), std::invalid_argument);
}

} // namespace
} // namespace Engine
