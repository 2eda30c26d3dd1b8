/*
 * Runs the moving decorations for set times or frame counts and compares where they are, or which
 * picture they show, with worked values. Each test builds its own small scene; the one for the arc
 * calls the calculation directly and needs no frames.
 */
#include "engine/canvas/image.h"
#include "engine/canvas/sprite_renderer.h"
#include "engine/engine_test.h"
#include "gameplay/decorations/inert_mechanics.h"
#include "gameplay/decorations/loop_frames.h"
#include "gameplay/decorations/object_trajectory.h"
#include "gameplay/decorations/ping_pong_movement.h"

namespace Vexlo
{
namespace
{

using DecorationsTest = EngineTest;

TEST_F(DecorationsTest, ObjectsAreThrownInTurnBothWaysAndAgainAfterARest)
{
    SceneObject& first = Scene::Create("first");
    SceneObject& second = Scene::Create("second");
    auto& juggler = Scene::Create("juggler").Add<ObjectTrajectory>();
    juggler.pointA = Scene::Create("a");
    juggler.pointB = Scene::Create("b");
    juggler.pointB->SetPosition({10.f, 0.f, 0.f});
    juggler.objects = {first, second};

    // The numbers fit a flight of 2 seconds, with the second object leaving half a second after
    // the first. After 1 second the first is at the top of its arc and the second, coming from b,
    // is a quarter of the way, at 7.5.
    RunSeconds(1.f);
    EXPECT_LT(glm::distance(first.position(), Vec3{5.f, 5.f, 0.f}), 0.2f);
    EXPECT_NEAR(second.position().x, 7.5f, 0.3f);
    RunSeconds(2.3f);
    EXPECT_EQ(first.position(), juggler.pointB->position());
    EXPECT_EQ(second.position(), juggler.pointA->position());
    // At 3.3 seconds the first lay at b. Being near 2.4 at 4 seconds means it was thrown from a
    // again, about half a second ago.
    RunSeconds(0.7f);
    EXPECT_NEAR(first.position().x, 2.4f, 0.4f);
}

TEST_F(DecorationsTest, TheArcStandsUpwardsAtRightAnglesToASlopingPath)
{
    // For the end 8, 6 the middle is 4, 3, and 5 units at right angles add -3, 4, giving 1, 7. The
    // third path is so flat that the arc goes straight up: a true right angle would put x at 3.95.
    // On the upright path the arc adds nothing.
    const std::pair<Vec3, Vec3> cases[] = {
        // the end of a path from the origin, and the middle of its arc of height 5
        {{8.f, 6.f, 0.f}, {1.f, 7.f, 0.f}},
        {{8.f, -6.f, 0.f}, {7.f, 1.f, 0.f}},
        {{8.f, 0.08f, 0.f}, {4.f, 5.04f, 0.f}},
        {{0.f, 6.f, 0.f}, {0.f, 3.f, 0.f}},
    };
    for (const auto& [end, middle] : cases)
        EXPECT_LT(glm::distance(ObjectTrajectory::CalculateParabola({}, end, 5.f, 0.5f), middle), 0.001f) << end.y;
}

TEST_F(DecorationsTest, PingPongGoesThereAndBack)
{
    const SceneObject& mover = Scene::Create("mover").Add<PingPongMovement>().object();
    // The way of 10 takes half a second, and the last 5 shows that the movement starts over.
    for (const float z : {5.f, 10.f, 5.f, 0.f, 5.f})
    {
        RunSeconds(0.25f);
        EXPECT_NEAR(mover.position().z, z, 0.01f);
    }
}

TEST_F(DecorationsTest, AFlipBookLoopsOnBothKindsOfPicture)
{
    SceneObject& book = Scene::Create("book");
    const auto& image = book.Add<Image>();
    const auto& renderer = book.Add<SpriteRenderer>();
    auto& frames = book.Add<LoopFrames>();
    frames.fps = 11;
    // The book first runs with no frames at all, and must take up those added later.
    RunFrames(5);
    for (const char* name : {"a", "b", "c"})
        frames.listFrames.push_back(Sprite::FromTexture(name, Texture::Create(Bitmap(1, 1))));

    // Six engine frames bring the next picture, and the second a shows the loop closing.
    for (const char* name : {"a", "b", "c", "a"})
    {
        RunFrames(6);
        EXPECT_EQ(image.sprite().name(), name);
        EXPECT_EQ(renderer.sprite(), image.sprite());
    }
}

} // namespace
} // namespace Vexlo
