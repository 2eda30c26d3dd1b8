/*
 * Checks helpers that act on a live scene: countdown texts, timed showing, canvas places, turning,
 * random points, alpha, waits and labels. The fixture makes a fresh object, `part`, to which a
 * test adds the components its helper needs. RunFrames and RunSeconds move the engine on between a
 * call and its check. The unlock table at the end needs no scene, so it is a plain TEST.
 */
#include "core/config/map_unlock_config.h"
#include "core/helpers/renderer_extension.h"
#include "core/helpers/transform_extension.h"
#include "core/helpers/transform_helper.h"
#include "core/helpers/ui_extension.h"
#include "core/helpers/utilities.h"
#include "core/helpers/wait_for.h"
#include "core/random/random_helper.h"
#include "core/text/localization_wrapper.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/canvas_scaler.h"
#include "engine/engine_test.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"

namespace Vexlo
{
namespace
{

class SceneHelpersTest : public EngineTest
{
protected:
    SceneObject& part = Scene::Create("part");
};

TEST_F(SceneHelpersTest, CountdownTextsStayRightWhileTheirCacheStaysSmall)
{
    // Each frame asks with a different time, so a cache that kept them all would hold 5000
    // entries.
    for (int frame = 0; frame < 5000; ++frame)
        Utilities::GetCachedCountdownTime(1800.f - frame * kFrame, TimeFormat::MinutesSeconds);
    EXPECT_LT(Utilities::CachedTimeCount(), 1000);

    // Without an hours field the minutes run past 59: 3725 = 62 * 60 + 5. Whole days drop out, so
    // 90000 seconds, 25 hours, show as 01. Rounding comes before the split into fields, or 59.9996
    // could not carry over into a full minute.
    const std::tuple<float, TimeFormat, std::string> cases[] = {
        {3725.f, TimeFormat::FullTime, "01h 02' 05''"},
        {3725.f, TimeFormat::MinutesSeconds, "62:05"},
        {3725.f, TimeFormat::SpacedMinutesSeconds, "62 : 05"},
        {3725.f, TimeFormat::DetailSpacedHoursMinutesSeconds, "01h 02m 05s"},
        {90000.f, TimeFormat::HoursMinutesSeconds, "01:00:00"},
        {59.9996f, TimeFormat::MinutesSeconds, "01:00"},
        {1.5f, TimeFormat::PlainSeconds, "1.5"}};
    for (const auto& [seconds, format, text] : cases)
        EXPECT_EQ(Utilities::GetCachedCountdownTime(seconds, format), text);
    EXPECT_THROW(Utilities::GetCachedCountdownTime(1.f, TimeFormat{9}), std::out_of_range);
}

TEST_F(SceneHelpersTest, ShowingForADurationAgainGoesOnFromThePresentSize)
{
    part.SetActive(false);
    UIExtension::DoShowForDuration(part, 1.f);
    EXPECT_EQ(part.localScale().x, 0.1f);
    RunSeconds(1.f);
    UIExtension::DoShowForDuration(part, 1.f);
    EXPECT_EQ(part.localScale().x, 1.f);
    // Counted from the second call, the object is still on after 1.4 seconds and off by 1.5, so it
    // stays longer than the one second asked for.
    RunSeconds(1.4f);
    EXPECT_TRUE(part.activeSelf());
    RunSeconds(0.1f);
    EXPECT_FALSE(part.activeSelf());
    // Hiding what is already off starts nothing.
    EXPECT_FALSE(UIExtension::DoHideForDuration(part, 1.f).isRunning());
}

TEST_F(SceneHelpersTest, APlaceInTheWorldIsFoundOnTheCanvasAndNothingBehindTheCameraIsInView)
{
    Canvas& canvas = Scene::Create("canvas").Add<Canvas>();
    canvas.object().Add<CanvasScaler>();
    RectTransform& holder = canvas.object().CreateChild("holder").Add<RectTransform>();
    holder.SetAnchoredPosition({100.f, 0.f});
    const Camera& camera = Scene::Create("camera").Add<Camera>();
    const MeshRenderer& renderer = part.Add<MeshRenderer>();
    RunFrames(1);

    part.SetPosition(camera.ViewportToWorldPoint({0.75f, 0.25f, 10.f}));
    // Viewport places count from the lower left corner and canvas places from the centre: 0.75 -
    // 0.5 = 0.25 and 0.25 - 0.5 = -0.25 of the size.
    const Vec2 expected = canvas.rectTransform().size() * Vec2(0.25f, -0.25f);
    EXPECT_LT(glm::distance(Utilities::ConvertWorldToRectTransform(canvas, camera, part.position()), expected), 0.5f);
    const Vec2 inHolder = TransformExtension::GetLocalAnchorPos(part.position(), holder, camera, *canvas.worldCamera());
    // The holder sits 100 units off the centre, so its own place is added to get back to canvas
    // units.
    EXPECT_LT(glm::distance(inHolder + holder.anchoredPosition(), expected), 0.5f);

    EXPECT_TRUE(RendererExtension::IsInClipView(renderer, &camera));
    part.SetPosition(-part.position());
    EXPECT_FALSE(RendererExtension::IsInClipView(renderer, &camera));
}

TEST_F(SceneHelpersTest, SetRotateZTurnsAtALimitedSpeedAndStopsAtItsTarget)
{
    RunFrames(1);
    // A call turns by 25 degrees at most: the third has only 10 left and the fourth none.
    for (const float expected : {25.f, 50.f, 60.f, 60.f})
    {
        TransformHelper::SetRotateZ(part, 60.f);
        EXPECT_NEAR(part.eulerAngles().z, expected, 0.05f);
    }
}

TEST_F(SceneHelpersTest, RandomPointsStayInsideATurnedBox)
{
    // The box is long, turned and off its object's origin, so points drawn from its upright world
    // bounds, or about the wrong centre, would soon fall outside.
    const Collider& box = part.Add<Collider>(CollisionShape::Box({8.f, 1.f, 1.f}, kUp));
    part.SetPositionAndRotation({5.f, 0.f, 0.f}, FromEuler({0.f, 45.f, 0.f}));
    for (int i = 0; i < 50; ++i)
    {
        // In the object's own space the turn and the shift cancel out, and a plain bounds check is
        // enough; the extra 0.01 absorbs rounding.
        const Vec3 local = part.InverseTransformPoint(RandomHelper::GetRandomPointInsideCollider(box));
        ASSERT_TRUE(Bounds::Around(kUp, {8.01f, 1.01f, 1.01f}).Contains(local));
    }
}

TEST_F(SceneHelpersTest, SmoothingMakesUpForTheAlphaAboveTheGraphic)
{
    part.Add<CanvasGroup>().SetAlpha(0.5f);
    Graphic& graphic = part.CreateChild("mask").Add<Graphic>();
    Utilities::Smoothing(graphic, 1.f);
    // Under the group's 0.5, an alpha of 0.004 comes out as 0.002.
    EXPECT_NEAR(graphic.rendererColor.a, 0.004f, 1e-6f);
    Utilities::Smoothing(graphic, 0.f);
    EXPECT_EQ(graphic.rendererColor.a, 1.f);
}

TEST_F(SceneHelpersTest, OneSharedWaitServesRoutinesThatOverlap)
{
    int calls = 0;
    Component& runner = part.Add<Component>();
    runner.StartRoutine(WaitFor::Seconds(0.5f, [&] { ++calls; }));
    RunSeconds(0.25f);
    runner.StartRoutine(WaitFor::Seconds(0.5f, [&] { ++calls; }));
    // This reaches 0.55 seconds, past the first wait only. The second began at 0.25 and ends at
    // 0.75, within the next run to 0.85.
    RunSeconds(0.3f);
    EXPECT_EQ(calls, 1);
    RunSeconds(0.3f);
    EXPECT_EQ(calls, 2);
}

TEST_F(SceneHelpersTest, ALabelIsRememberedOnceWithItsLatestFragments)
{
    Text& label = part.Add<Text>();
    LocalizationWrapper::Translation(label, "Old");
    // The third argument goes after the text and the fourth before it.
    LocalizationWrapper::Translation(label, "Level", " 3", "> ");
    EXPECT_EQ(label.text(), "> Level 3");
    EXPECT_EQ(LocalizationWrapper::listTextTransInfo().size(), 1u);
}

TEST(MapUnlockConfig, CountsProgressFromThePreviousUnlock)
{
    // Unlocks come at 5, 10 and 20. From 7 the count is 7 - 5 = 2 of 10 - 5 = 5. Before the first
    // unlock it starts at 1, so 3 gives 2 of 4. Reaching an unlock starts the next stretch at 0,
    // and at 20 there is no next one, so it throws.
    const MapUnlockConfig maps{{{5, ""}, {10, ""}, {20, ""}}};
    EXPECT_EQ(maps.GetProcessAndTarget(3), std::pair(2, 4));
    EXPECT_EQ(maps.GetProcessAndTarget(5), std::pair(0, 5));
    EXPECT_EQ(maps.GetProcessAndTarget(7), std::pair(2, 5));
    EXPECT_THROW(maps.GetProcessAndTarget(20), std::out_of_range);
}

} // namespace
} // namespace Vexlo
