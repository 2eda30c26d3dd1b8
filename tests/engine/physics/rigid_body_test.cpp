/*
 * Drops, stacks, knocks and drives bodies, then checks where they end up and how many are awake.
 * Bodies placed in contact are held asleep until something wakes them, so the count of awake
 * bodies tells whether a change reached more or fewer of them than it should. Positions are
 * compared exactly where a body must not move at all or a run must repeat.
 */
#include "engine/loop/time.h"
#include "engine/physics/physics_test.h"

namespace Engine
{
namespace
{

using RigidBodyTest = PhysicsTest;

TEST_F(RigidBodyTest, EveryShapeFallsOntoTheFloorAndComesToRest)
{
    const std::vector<Vec3> pyramid{
        {-0.3f, 0, -0.3f}, {0.3f, 0, -0.3f}, {0.3f, 0, 0.3f}, {-0.3f, 0, 0.3f}, {0, 0.6f, 0}};
    const std::vector<CollisionShape> shapes{
        m_Cube,
        m_Can,
        m_Ball,
        CollisionShape::Capsule(0.2f, 1.f),
        CollisionShape::Convex(pyramid),
        CollisionShape::Compound(std::vector{m_Cube, CollisionShape::Sphere(0.2f)})};
    std::vector<RigidBody*> bodies;
    for (const CollisionShape& shape : shapes)
    {
        bodies.push_back(&AddBody(shape, {8.f * static_cast<float>(bodies.size()), 9.f, 0.f}));
        bodies.back()->object().SetEulerAngles({30.f, 10.f, 50.f});
    }

    for (int frame = 0; frame < 300; ++frame)
    {
        RunFrames(1);
        // Checked in each frame, because a body that sinks too deep on impact could be pushed out
        // again before the end.
        for (const RigidBody* body : bodies)
            ASSERT_GT(body->object().Require<Collider>().bounds().min.y, -0.12f);
    }
    EXPECT_EQ(Physics::awakeBodyCount(), 0);
    for (const RigidBody* body : bodies)
        EXPECT_NEAR(body->object().Require<Collider>().bounds().min.y, 0.f, 0.01f);
}

TEST_F(RigidBodyTest, PlacedTowersAreNeverSimulatedAndWokenOnesStayUp)
{
    const auto cubes = AddTower(m_Cube, 10);
    const auto cans = AddTower(m_Can, 10, {3.f, 0.f, 0.f});
    RunFrames(2);
    EXPECT_EQ(Physics::awakeBodyCount(), 0);

    for (int frame = 0; frame < 240; ++frame)
    {
        // Waking the lowest body releases those above it, so both towers of ten stay awake, 20
        // bodies in all.
        cubes.front()->WakeUp();
        cans.front()->WakeUp();
        RunFrames(1);
    }
    EXPECT_EQ(Physics::awakeBodyCount(), 20);
    RunSeconds(1.f);
    EXPECT_EQ(Physics::awakeBodyCount(), 0);
    // The tenth cube's base is at 9 * 0.5 = 4.5.
    EXPECT_LT(glm::distance(cubes.back()->position(), Vec3(0.f, 4.5f, 0.f)), 0.1f);
    EXPECT_LT(glm::distance(cans.back()->position(), Vec3(3.f, 4.5f, 0.f)), 0.1f);
}

TEST_F(RigidBodyTest, WakingReleasesWhatRestsAboveAndNothingElse)
{
    const auto tower = AddTower(m_Cube, 5);
    // This tower stands flush against the first, their faces meeting at x = 0.25, and must not
    // wake with it.
    AddTower(m_Cube, 5, {0.5f, 0.f, 0.f});
    RunFrames(2);

    tower[2]->WakeUp();
    // Bodies 2, 3 and 4 wake at once, with no frame run; the two below stay held.
    EXPECT_EQ(Physics::awakeBodyCount(), 3);
    EXPECT_TRUE(tower[4]->isAwake());
}

TEST_F(RigidBodyTest, HeldBodyFallsWhenItsSupportGoes)
{
    const std::vector<std::function<void(SceneObject&)>> removals{
        [](SceneObject& support) { support.Destroy(); },
        [](SceneObject& support) { support.Require<Collider>().SetEnabled(false); },
        [](SceneObject& support) { support.SetPosition(support.position() + kForward * 2.f); },
        [](SceneObject& support) { support.SetLayer(Layers::Named("Ghost")); },
    };
    Physics::SetLayersCollide(Layers::Named("Ghost"), Layers::kDefault, false);
    float x = 0.f;
    for (const auto& remove : removals)
    {
        // Each removal gets fresh ground 3 units further on, clear of what the last one left.
        const auto tower = AddTower(m_Cube, 2, {x += 3.f, 0.f, 0.f});
        RunFrames(5);
        remove(tower[0]->object());
        RunSeconds(1.f);
        EXPECT_NEAR(tower[1]->position().y, 0.f, 0.01f) << x;
    }
}

TEST_F(RigidBodyTest, OnlyARealKnockMovesAHeldBody)
{
    RigidBody& target = AddBody(m_Cube, Vec3(0.f));
    // The gap between ball and cube is 0.02, so the ball arrives with nearly the speed it was
    // given.
    RigidBody& ball = AddBody(m_Ball, {-0.52f, 0.f, 0.f});
    ball.SetVelocity(kRight * 0.9f);
    RunSeconds(1.f);
    EXPECT_EQ(target.position(), Vec3(0.f));

    ball.SetVelocity(kRight * 8.f);
    RunSeconds(1.f);
    EXPECT_GT(target.position().x, 0.2f);
}

TEST_F(RigidBodyTest, SwivellingOnTheSpotWakesNothing)
{
    const auto tower = AddTower(m_Can, 3);
    RunFrames(2);
    // A can turned about its own axis fills the same space, so nothing that it carries has lost
    // its support.
    tower[0]->object().SetEulerAngles({0.f, 20.f, 0.f});
    RunFrames(2);
    EXPECT_EQ(Physics::awakeBodyCount(), 0);
}

TEST_F(RigidBodyTest, KinematicBodyHangsPushesAndDropsWhenMadeDynamic)
{
    RigidBody& pusher = AddBody(m_Cube, {-1.f, 0.1f, 0.f});
    pusher.SetKinematic(true);
    RigidBody& pushed = AddBody(m_Cube, Vec3(0.f));
    for (int step = 0; step < 50; ++step)
    {
        // 50 moves of 0.04 take the pusher from -1 to 1; the pushed cube ends one width ahead, at
        // 1.5.
        pusher.MovePosition(pusher.position() + kRight * 0.04f);
        Loop::RunFrame(Time::kFixedDeltaTime);
    }
    EXPECT_NEAR(pusher.position().x, 1.f, 0.05f);
    EXPECT_FLOAT_EQ(pusher.position().y, 0.1f);
    EXPECT_NEAR(pushed.position().x, 1.5f, 0.1f);

    pusher.SetKinematic(false);
    RunSeconds(0.5f);
    EXPECT_NEAR(pusher.position().y, 0.f, 0.01f);
}

TEST_F(RigidBodyTest, ChildCollidersFormOneScaledBody)
{
    SceneObject& table = Scene::Create("table");
    for (const float x : {-0.5f, 0.5f})
    {
        SceneObject& leg = table.CreateChild("leg");
        leg.SetLocalPosition({x, -1.f, 0.f});
        leg.Add<Collider>(m_Cube);
    }
    table.Add<RigidBody>();
    // The legs reach 1 below the origin, and 2 once scaled, so the table rests with its origin at
    // 2. The scale is set after the body is added, so the body must take up the change.
    table.SetLocalScale(2.f);
    table.SetPosition(kUp * 4.f);
    RunSeconds(2.f);
    EXPECT_LT(glm::distance(table.position(), kUp * 2.f), 0.02f);
}

TEST_F(RigidBodyTest, ObjectMovesEvenlyBetweenStepsAndNotWhileSimulationIsOff)
{
    RigidBody& body = AddBody(m_Cube, kUp);
    // Without this the fall would add to the 6 / 60 = 0.1 that each frame covers.
    body.SetConstraints({.freezeHeight = true});
    body.SetVelocity(kRight * 6.f);
    RunFrames(3);
    for (int frame = 0; frame < 12; ++frame)
    {
        const Vec3 before = body.object().position();
        RunFrames(1);
        EXPECT_LT(glm::distance(body.object().position(), before + kRight * 0.1f), 1e-3f);
    }

    Physics::SetAutoSimulation(false);
    const Vec3 paused = body.object().position();
    RunFrames(10);
    EXPECT_EQ(body.object().position(), paused);
}

TEST_F(RigidBodyTest, HeapEndsExactlyTheSameAtAnyFrameRate)
{
    const auto drop = [this](int framesPerSecond) {
        // The fixture laid its floor before this reset, so each run lays its own.
        Loop::Reset();
        AddFloor();
        std::vector<RigidBody*> bodies = AddTower(m_Cube, 8);
        for (int i = 0; i < 70; ++i)
        {
            const float n = static_cast<float>(i);
            bodies.push_back(&AddBody(i % 2 ? m_Can : m_Cube, {std::sin(n), 6.f + n * 0.7f, std::cos(n * 3.f)}));
        }
        // Ten seconds at each rate, long enough for the heap to come to rest, so that positions
        // are compared after the last motion.
        for (int frame = 0; frame < 10 * framesPerSecond; ++frame)
            Loop::RunFrame(1.f / static_cast<float>(framesPerSecond));
        EXPECT_EQ(Physics::awakeBodyCount(), 0);

        std::vector<Vec3> positions;
        for (RigidBody* body : bodies)
            positions.push_back(body->position());
        return positions;
    };
    const std::vector<Vec3> first = drop(60);
    EXPECT_EQ(drop(60), first);
    EXPECT_EQ(drop(30), first);
    EXPECT_EQ(drop(144), first);
}

} // namespace
} // namespace Engine
