/*
 * Checks the camera's conversions between world, viewport and screen, and how a rig moves the
 * camera for virtual cameras. Apart from the conversions, the camera tests place virtual cameras,
 * run frames so that the rig can act, and then read the real camera's position, angle or view. The
 * last test stands apart and only fits a picture into window sizes.
 */
#include "engine/render/camera.h"

#include "engine/engine_test.h"
#include "engine/input/screen.h"
#include "engine/render/camera_rig.h"
#include "engine/render/virtual_camera.h"
#include "engine/window/picture_area.h"

namespace Engine
{
namespace
{

class CameraTest : public EngineTest
{
protected:
    CameraTest()
    {
        Screen::SetSize({540, 960});
        camera.object().Add<CameraRig>();
    }

    static VirtualCamera& AddVirtualCamera(int priority)
    {
        auto& added = Scene::Create("virtual").Add<VirtualCamera>();
        added.object().SetEulerAngles({55.f, 20.f, 0.f});
        added.priority = priority;
        return added;
    }

    // Where the middle of that pixel's ray meets the ground, y = 0.
    Vec3 GroundAt(const Vec2& viewport) const
    {
        const Vec3 near = camera.ViewportToWorldPoint({viewport, 1.f});
        // Two points of one ray, a unit of depth apart, give its direction. With near.y = 12 and
        // ray.y = -0.8 the quotient below is -15, so the ground lies 15 such steps ahead. The ray
        // must not be level, or this divides by zero.
        const Vec3 ray = camera.ViewportToWorldPoint({viewport, 2.f}) - near;
        return near - ray * (near.y / ray.y);
    }

    float DistanceTo(const SceneObject& other) const
    {
        return glm::distance(camera.object().position(), other.position());
    }

    Camera& camera = Scene::Create("camera").Add<Camera>();
};

TEST_F(CameraTest, ConversionsAgreeWithEachOtherAndWithTheProjection)
{
    camera.object().SetPositionAndRotation({1.f, 12.f, -8.f}, FromEuler({55.f, 10.f, 0.f}));
    const Vec3 point{3.f, 0.5f, 2.f};
    for (const bool isOrthographic : {false, true})
    {
        camera.orthographic = isOrthographic;
        const Vec3 onScreen = camera.WorldToScreenPoint(point);
        const Vec4 clip = camera.projection() * camera.worldToCamera() * Vec4(point, 1.f);
        const Ray ray = camera.ScreenPointToRay(onScreen);

        // Clip space runs from -1 to 1 after the division by w, so adding 1 and scaling by half of
        // 540 x 960 gives pixels: 0 becomes (270, 480).
        EXPECT_LT(glm::distance(Vec2(onScreen), (Vec2(clip) / clip.w + 1.f) * Vec2{270.f, 480.f}), 0.01f);
        EXPECT_LT(glm::distance(camera.ScreenToWorldPoint(onScreen), point), 0.001f);
        EXPECT_LT(glm::distance(ray.PointAt(glm::distance(ray.origin, point)), point), 0.001f);
    }
    // This point is behind the camera, which shows as a negative depth.
    EXPECT_LT(camera.WorldToViewportPoint({1.f, 30.f, -20.f}).z, 0.f);
}

TEST_F(CameraTest, FollowsAlikeAtAnyFrameRateAndSettlesAtTheFramingDistance)
{
    SceneObject& target = Scene::Create("target");
    VirtualCamera& follower = AddVirtualCamera(0);
    follower.follow = target;
    // Snapping first makes the runs start alike. Each lasts half a second, 15 frames at 30 and 72
    // at 144, and leaves the target at x = 4, so the camera's final positions can be compared.
    const auto chaseAt = [&](int fps) {
        target.SetPosition(Vec3{0.f});
        follower.framing = Framing{.distance = 10.f};
        follower.Snap();
        RunFrames(1);
        follower.framing->distance = 20.f;
        for (int frame = 1; frame <= fps / 2; ++frame)
        {
            target.SetPosition(kRight * (8.f * frame / fps));
            Loop::RunFrame(1.f / fps);
        }
        return camera.object().position();
    };

    EXPECT_LT(glm::distance(chaseAt(30), chaseAt(144)), 0.01f);
    EXPECT_GT(camera.WorldToViewportPoint(target.position()).x, 0.55f);
    RunSeconds(4.f);
    EXPECT_LT(glm::distance(camera.WorldToViewportPoint(target.position()), Vec3{0.5f, 0.5f, 20.f}), 0.01f);
}

TEST_F(CameraTest, GlidesToTheHighestPriorityAndBackWhenThatIsSwitchedOff)
{
    SceneObject& high = AddVirtualCamera(5).object();
    SceneObject& low = AddVirtualCamera(0).object();
    high.SetPosition({10.f, 0.f, 0.f});
    RunFrames(1);
    // The first camera is taken at once, without a glide.
    EXPECT_EQ(DistanceTo(high), 0.f);

    high.SetActive(false);
    // The two places are 10 apart; the camera is half way after 0.45 seconds and there by 0.95.
    RunSeconds(0.45f);
    EXPECT_NEAR(DistanceTo(low), 5.f, 0.1f);
    RunSeconds(0.5f);
    EXPECT_EQ(DistanceTo(low), 0.f);
}

TEST_F(CameraTest, SettlesOnlyOnceItNeitherChasesNorGlides)
{
    const CameraRig& rig = camera.object().Require<CameraRig>();
    SceneObject& target = Scene::Create("target");
    VirtualCamera& follower = AddVirtualCamera(0);
    follower.follow = target;
    follower.framing = Framing{.distance = 10.f};
    RunFrames(2);
    EXPECT_TRUE(rig.isSettled());

    // Most of the way after a target that jumped, the camera still closes in.
    target.SetPosition(kRight * 20.f);
    RunSeconds(0.5f);
    EXPECT_FALSE(rig.isSettled());
    RunSeconds(2.f);
    EXPECT_TRUE(rig.isSettled());

    // A glide to a place close by moves too slowly at its start to tell by speed.
    SceneObject& near = AddVirtualCamera(5).object();
    near.SetPosition(camera.object().position() + kRight * 0.1f);
    RunFrames(1);
    EXPECT_FALSE(rig.isSettled());
    RunSeconds(1.f);
    EXPECT_TRUE(rig.isSettled());
}

TEST_F(CameraTest, FramesABoxTightlyInsideAPartOfTheScreen)
{
    const Bounds box{{-10.f, 0.f, 5.f}, {30.f, 4.f, 25.f}};
    AddVirtualCamera(0).Frame(box, {{0.1f, 0.3f}, {0.9f, 0.9f}});
    RunFrames(1);

    // Starts inside out, so that the first point within the viewport sets both ends in x and y.
    Bounds seen{Vec3{1.f}, Vec3{0.f}};
    // Each bit of the number picks the far end on one axis: 5 is max x, min y, max z.
    for (int corner = 0; corner < 8; ++corner)
        seen.Include(
            camera.WorldToViewportPoint(glm::mix(box.min, box.max, glm::bvec3(corner & 1, corner & 2, corner & 4))));
    // The width is what limits the view here, so it fits exactly and the height has room left.
    EXPECT_NEAR(seen.min.x, 0.1f, 0.001f);
    EXPECT_NEAR(seen.max.x, 0.9f, 0.001f);
    EXPECT_GT(seen.min.y, 0.3f);
    EXPECT_LT(seen.max.y, 0.9f);
}

TEST_F(CameraTest, KeepsAPartOfThePictureOnTheGroundByLettingTheTargetLeaveTheMiddle)
{
    SceneObject& target = Scene::Create("target");
    VirtualCamera& follower = AddVirtualCamera(0);
    follower.follow = target;
    const Rect part{{0.f, 0.2f}, {1.f, 0.8f}};
    follower.framing = Framing{.distance = 20.f, .confinedPart = part};
    // The view is turned by 20 degrees, so the four ground points form a slanted shape, and these
    // are the bounds around it.
    const auto seenByThePart = [&] {
        Bounds seen = Bounds::Nothing();
        for (int corner = 0; corner < 4; ++corner)
            seen.Include(GroundAt(glm::mix(part.min, part.max, glm::bvec2(corner & 1, corner & 2))));
        return seen;
    };
    const auto lookFrom = [&](const Vec3& place) {
        target.SetPosition(place);
        // Two seconds let the follower come to rest before the view is read.
        RunSeconds(2.f);
        return camera.WorldToViewportPoint(place);
    };

    const Bounds ground{{-30.f, 0.f, -30.f}, {30.f, 0.f, 30.f}};
    follower.framing->confine = ground;
    EXPECT_LT(glm::distance(Vec2(lookFrom({5.f, 0.f, 5.f})), Vec2(0.5f)), 0.001f);
    // One unit from the ground's corner: the camera stops short, so the target slides towards the
    // lower left.
    const Vec3 corner = lookFrom({-29.f, 0.f, -29.f});
    EXPECT_LT(corner.x, 0.3f);
    EXPECT_LT(corner.y, 0.4f);
    const Bounds seen = seenByThePart();
    EXPECT_NEAR(seen.min.x, ground.min.x, 0.01f);
    EXPECT_NEAR(seen.min.z, ground.min.z, 0.01f);
    EXPECT_LT(seen.max.x, ground.max.x);
    EXPECT_LT(seen.max.z, ground.max.z);

    // Ground smaller than the part stays in its middle, wherever the target goes on it.
    follower.framing->confine = Bounds{{-2.f, 0.f, -1.f}, {2.f, 0.f, 1.f}};
    lookFrom({-1.5f, 0.f, -0.8f});
    const Vec3 stand = camera.object().position();
    EXPECT_LT(glm::distance(seenByThePart().center(), Vec3(0.f)), 0.01f);
    lookFrom({1.5f, 0.f, 0.8f});
    EXPECT_LT(glm::distance(camera.object().position(), stand), 0.001f);
}

TEST_F(CameraTest, AScreenNarrowerThanThePhoneSeesAsFarToTheSidesThroughATallerAngle)
{
    VirtualCamera& follower = AddVirtualCamera(0);
    follower.narrowestAspect = 9.f / 16.f;
    const auto halfWidthSeen = [&](const Vec2Int& size) {
        Screen::SetSize(size);
        RunFrames(1);
        return std::tan(glm::radians(camera.fieldOfView) / 2.f) * camera.aspect();
    };

    const float phone = halfWidthSeen({540, 960});
    EXPECT_FLOAT_EQ(camera.fieldOfView, 40.f);
    // tan(20) * 0.5625 is about 0.205; at an aspect of 0.45 the same width needs a half angle of
    // about 24.5 degrees, so the field of view grows to about 49.
    EXPECT_NEAR(halfWidthSeen({450, 1000}), phone, 1e-5f);
    EXPECT_GT(camera.fieldOfView, 48.f);
    halfWidthSeen({768, 1024});
    EXPECT_FLOAT_EQ(camera.fieldOfView, 40.f);
    // Zero switches the widening off, so the narrow screen keeps 40 degrees.
    follower.narrowestAspect = 0.f;
    halfWidthSeen({450, 1000});
    EXPECT_FLOAT_EQ(camera.fieldOfView, 40.f);
}

TEST(PictureAreaTest, OnlyWindowsUnlikeAPhoneGetBars)
{
    // 1920 x 1080 is cut to 810 wide, 3:4, with (1920 - 810) / 2 = 555 on each side; 300 x 1000 is
    // cut to 700 high, 3:7. An empty window still gets a picture of one pixel.
    const std::array<Vec2Int, 3> cases[] = {
        // window, corner, size
        {{{540, 960}, {0, 0}, {540, 960}}},
        {{{1920, 1080}, {555, 0}, {810, 1080}}},
        {{{300, 1000}, {0, 150}, {300, 700}}},
        {{{0, 0}, {0, 0}, {1, 1}}},
    };
    for (const auto& [window, corner, size] : cases)
    {
        EXPECT_EQ(PictureArea::Fit(window).corner, corner);
        EXPECT_EQ(PictureArea::Fit(window).size, size);
    }
}

} // namespace
} // namespace Engine
