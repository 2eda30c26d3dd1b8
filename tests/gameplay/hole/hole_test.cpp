/*
 * Checks the hole's own rules: experience and levels, size and camera distance, the temporary
 * scale-up, the bomb and revive, and movement by stick. The fixture puts round numbers into the
 * settings, so expected values can be worked out by hand: at level n the hole is 1 + 0.5 n wide
 * and the camera 18 + 2 n away. The visible radius is animated after a gain of experience, so
 * tests let time pass before reading it.
 */
#include "core/config/game_config.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particle_system.h"
#include "engine/render/virtual_camera.h"
#include "gameplay/camera/camera_controller.h"
#include "gameplay/config/game_play_config.h"
#include "gameplay/hole/hole_arena.h"
#include "gameplay/hole/hole_controller.h"
#include "gameplay/hole/hole_transformer.h"
#include "gameplay/hole/hole_xp_bar.h"
#include "gameplay/level/level_controller.h"

namespace Vexlo
{
namespace
{

class HoleTest : public HoleArena
{
protected:
    HoleTest()
    {
        HoleConfig& settings = hole->m_settings;
        settings.RequiredXpPerLevel = {10, 20, 30};
        settings.BaseSize = 1.5f;
        settings.SizeIncreasePerLevel = 0.5f;
        settings.BaseCameraDistance = 20.f;
        settings.CameraDistanceIncreasePerLevel = 2.f;
        config().gamePlayConfig->scaleUpHelperAdditionalSize = 1.f;
        // The settings were changed after the arena had opened the hole, so it must start over to
        // take them on.
        hole->Reset();
    }

    float cameraDistance() const { return cameras->mainCamera->framing->distance; }
    Vec3 velocity() const { return hole->holeController->transformer->rb->velocity(); }
    SceneObject& arrow() const { return *hole->holeController->direction; }
};

TEST_F(HoleTest, ExperienceClimbsLevelsAndKeepsTheRest)
{
    const struct
    {
        // Levels past the list reuse its last entry, 30. 121 is 10 + 20 + 30 for level 4, then two
        // more levels and 1 left. The last case still fits a 32-bit int.
        int gain, level, rest;
    } cases[] = {{9, 1, 9}, {10, 2, 0}, {35, 3, 5}, {121, 6, 1}, {2'000'000'000, 66'666'668, 20}};
    for (const auto& [gain, level, rest] : cases)
    {
        hole->Reset();
        hole->AddXp(gain);
        EXPECT_EQ(std::pair(hole->Level(), hole->Xp()), std::pair(level, rest)) << gain;
    }
}

TEST_F(HoleTest, LevelShowsInSizeTextBarAndCamera)
{
    hole->AddXp(35);
    EXPECT_EQ(hole->GetWorldRadius(), 0.75f);
    Wait(0.6f);
    EXPECT_FLOAT_EQ(hole->GetWorldRadius(), 1.25f);
    EXPECT_EQ(hole->txtLevel->text(), "Lv.3");
    EXPECT_FLOAT_EQ(hole->xpBar->mainImage->fillAmount(), 5.f / 30.f);
    EXPECT_EQ(cameras->mainCamera->follow.get(), &hole->object());
    EXPECT_FLOAT_EQ(cameraDistance(), 24.f);

    // A new level may begin while the hole is still growing and the bar still filling.
    hole->AddXp(40);
    // The gain of 40 reaches level 4 and the reset follows before a frame has run, so a leftover
    // animation would push the values off their level 1 state.
    hole->Reset();
    Wait(0.6f);
    EXPECT_EQ(hole->GetWorldRadius(), 0.75f);
    EXPECT_EQ(hole->xpBar->mainImage->fillAmount(), 0.f);
    EXPECT_FLOAT_EQ(cameraDistance(), 20.f);
}

TEST_F(HoleTest, ScaleUpCountsAsLevelsForTheCameraUntilItStops)
{
    hole->StopScaleByHelper();
    EXPECT_FALSE(hole->sizeUpVfx->IsAlive());

    hole->SetLevel(3, false);
    hole->StartScaleByHelper();
    // The extra size of 1 equals two levels of 0.5, so the camera goes from 24 to 28.
    EXPECT_FLOAT_EQ(cameraDistance(), 28.f);
    hole->LevelUp(0, 1);
    EXPECT_FLOAT_EQ(cameraDistance(), 30.f);
    EXPECT_FLOAT_EQ(hole->Size(), 4.f);

    hole->StopScaleByHelper();
    EXPECT_FLOAT_EQ(cameraDistance(), 26.f);
    EXPECT_FLOAT_EQ(hole->Size(), 3.f);
}

TEST_F(HoleTest, ReviveUndoesTheBombAndTheScaleUp)
{
    // Revives once during the shrinking and once after it has finished; a shrink still running
    // would spoil the sizes read a second later.
    for (const float secondsLost : {0.3f, 1.f})
    {
        hole->Reset();
        hole->StartScaleByHelper();
        hole->CollectABomb();
        Wait(secondsLost);
        EXPECT_EQ(hole->holeGraphics->localScale() == Vec3(0.f), secondsLost == 1.f);

        hole->ResetSize();
        EXPECT_FLOAT_EQ(cameraDistance(), 20.f);
        hole->LevelUp(0, 1);
        Wait(1.f);
        EXPECT_EQ(hole->holeGraphics->localScale(), Vec3(1.f));
        EXPECT_EQ(hole->holeCanvases->localScale(), Vec3(1.f));
        EXPECT_FLOAT_EQ(hole->GetWorldRadius(), 1.f);
        EXPECT_FLOAT_EQ(cameraDistance(), 22.f);
    }
}

TEST_F(HoleTest, TiltedStickGivesFullSpeedAndTurnsTheArrow)
{
    hole->SetLevel(3, false);
    const float speed = hole->Settings().BaseSpeed + 2 * hole->Settings().SpeedIncreasePerLevel;
    // Angles run counterclockwise from straight up: right is 270, up and left is 45. The second
    // stick is longer than 1, yet the speed is the same.
    for (const auto& [stick, arrowAngle] : {std::pair(Vec2(1.f, 0.f), 270.f), std::pair(Vec2(-1.f, 1.f), 45.f)})
    {
        Steer(stick, 0.2f);
        EXPECT_LT(glm::distance(velocity(), Normalized(Vec3(stick.x, 0.f, stick.y)) * speed), 0.01f);
        EXPECT_TRUE(arrow().activeSelf());
        EXPECT_NEAR(arrow().localEulerAngles().z, arrowAngle, 0.1f);
    }
    Wait(0.f);
    EXPECT_EQ(velocity(), Vec3(0.f));
    EXPECT_FALSE(arrow().activeSelf());
}

TEST_F(HoleTest, LostLevelStopsTheHoleThoughTheStickIsHeld)
{
    auto& level = Scene::Create("level").Add<LevelController>();
    Pool::Set(&level);
    Steer({1.f, 0.f}, 0.2f);
    level.ChangeState(LevelController::State::Lose);
    // The hole gets 0.1 s to stop before its place is noted.
    Steer({1.f, 0.f}, 0.1f);
    const Vec3 stopped = holePosition();
    Steer({1.f, 0.f}, 0.5f);
    EXPECT_EQ(holePosition(), stopped);
    EXPECT_TRUE(arrow().activeSelf());
}

} // namespace
} // namespace Vexlo
