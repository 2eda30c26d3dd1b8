#include "gameplay/flow/game_controller.h"

#include "core/config/game_config.h"
#include "core/events/event_dispatcher.h"
#include "core/lifecycle/event_controller.h"
#include "core/player/player_secret.h"
#include "core/services/services_controller.h"
#include "engine/canvas/text.h"
#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "gameplay/flow/game_play_group.h"
#include "gameplay/hole/hole.h"
#include "gameplay/hole/hole_layout.h"
#include "gameplay/items/collect_item_data.h"
#include "gameplay/level/level_config.h"
#include "gameplay/level/level_test.h"
#include "gameplay/timer/gameplay_timer.h"
#include "progression/star_chest/star_progress_data.h"
#include "progression/treasure_hunt/treasure_hunt_progress_data.h"
#include "support/fixtures/services_test.h"
#include "support/harness/bot/autoplay.h"
#include "support/harness/hole_sight.h"
#include "support/harness/sight.h"

namespace Vexlo
{
namespace
{

using testing::ElementsAre;

using GameFlow = LevelTest;

TEST_F(GameFlow, HomeScreenComesOnlyAfterTheFirstTwoLevels)
{
    Start();
    playerData().level = 2;
    Restart();
    Until("ScreenInGame");
    EXPECT_EQ(level().CurrentState(), LevelController::State::Play);

    playerData().level = 3;
    Restart();
    Until("ScreenHome");
    EXPECT_EQ(level().GetLevelData().level, 3);
    EXPECT_EQ(level().CurrentState(), LevelController::State::None);
}

TEST_F(GameFlow, PlaysAndResultsAreReported)
{
    Play(TwoBerries());
    std::vector<std::string> events;
    services().onPushEvent.Add(this, [&](const std::string& name, float, const AnalyticParams&) {
        if (name.starts_with("play_level") || name == "game_over")
            events.push_back(name);
    });

    StartLevel(*this, 300);
    StartLevel(*this, 300);
    EXPECT_EQ(playerData().countPlayLevel, 2);
    EXPECT_THAT(std::exchange(events, {}),
                ElementsAre("play_level_first_time", "play_level", "play_level_300", "play_level", "play_level_300"));

    StartLevel(*this, 310);
    Report(kBerry);
    Report(kBerry);
    EXPECT_EQ(playerData().countPlayLevel, 1);
    EXPECT_THAT(events, ElementsAre("play_level_first_time", "play_level", "play_level_detail", "game_over"));
}

TEST_F(GameFlow, WinWithoutATypeTakesThatOfTheLoadedLevel)
{
    for (const auto win : {EventList::GamePlay::LEVEL_WIN, EventList::GamePlay::LEVEL_SKIP})
    {
        for (const bool isCoinLevel : {true, false})
        {
            LevelDataSO asset = TwoBerries();
            asset.difficulty = isCoinLevel ? "breaktime" : "normal";
            Play(asset);
            EventController::RaiseEvent(win);
            Until("ScreenLevelWin/btnNext");
            EXPECT_EQ(Sight::IsShown("ScreenLevelWin/groupCoin"), isCoinLevel) << win;
            EXPECT_EQ(playerData().level, kLevel + 1);
        }
    }
}

TEST_F(GameFlow, ThePlayCameraStaysOverTheLevelWhileTheHoleGoesIntoItsCorners)
{
    Play(TwoBerries());
    const Bounds land = level().groundBounds().Grown(1.f); // with the border
    const Bounds shown = land.Grown(1.f);                  // and a little sea
    const Camera& camera = *gamePlay().mainCamera;
    const auto groundAt = [&](const Vec2& viewport) {
        const Vec3 near = camera.ViewportToWorldPoint({viewport, 1.f});
        const Vec3 ray = camera.ViewportToWorldPoint({viewport, 2.f}) - near;
        return near - ray * (near.y / ray.y);
    };
    for (const Vec3& corner : {land.min + Vec3{2.f, 0.f, 2.f}, land.max - Vec3{2.f, 0.f, 2.f}})
    {
        SwallowAt(corner);
        EXPECT_GT(glm::distance(Vec2(camera.WorldToViewportPoint(corner)), Vec2(0.5f)), 0.2f) << corner.x;
        for (const Vec2& viewport : {Vec2{0.f, 0.5f}, Vec2{1.f, 0.5f}, Vec2{0.5f, 0.3f}, Vec2{0.5f, 0.7f}})
            EXPECT_TRUE(shown.Contains(groundAt(viewport) * Vec3{1.f, 0.f, 1.f})) << corner.x << " " << viewport.x;
    }
}

// The helpers, the objectives, the timer and pause, in pixels.
std::vector<Rect> InterfaceOnScreen()
{
    std::vector<Rect> interface;
    for (const char* name : {"scaleUpHelper", "magnetHelper", "compassHelper", "frozenHelper", "ScreenInGame/pivot",
                             "ScreenInGame/imgProgress", "btnPause"})
        for (const SceneObject* shown : Sight::Find(name))
            interface.push_back(shown->Require<RectTransform>().screenRect());
    return interface;
}

// Small and grown, at every wall and in the corners of shipped levels, the hole with its level and its bar stays whole
// on the screen and off the helpers, the objectives and the timer.
TEST_F(GameFlow, TheHoleAndItsLevelStayClearOfTheInterfaceAtTheWalls)
{
    // How far the hole may stop short of a wall: in a corner the rounded floor keeps a small hole off both walls.
    constexpr float kAtTheWall = 0.35f;
    constexpr float kAnHour = 3600.f;
    Start();
    // Land with a border all round and the start on the bottom row; the pools of 57 lie away from its walls.
    for (const int shipped : {77, 57})
    {
        StartLevel(*this, shipped);
        // Nothing to swallow on the way, so that the hole keeps the level it is given and no bomb ends the level.
        level().allItemHolder->SetActive(false);
        timer().CheatTime(kAnHour);
        const std::vector<Rect> interface = InterfaceOnScreen();
        ASSERT_GE(interface.size(), 7u);

        Hole& hole = *level().playerHole;
        const Bounds land = level().groundBounds();
        for (const int holeLevel : {1, 12})
        {
            hole.SetLevel(holeLevel, false);
            const float reach = kHoleBodyRadius * hole.Size();
            for (const Vec2& way : {Vec2{0, -1}, Vec2{-1, -1}, Vec2{1, -1}, Vec2{-1, 0}, Vec2{1, 0}, Vec2{0, 1}})
            {
                // Where the border stops the hole.
                const Vec3 toWall = Vec3(way.x, 0.f, way.y);
                const Vec3 stop = land.center() + toWall * (land.size() / 2.f - reach);
                hole.SetPosition((stop - toWall * 2.f) * Vec3{1.f, 0.f, 1.f});
                Drag(way * 150.f, 2.f);
                Wait(1.5f);
                const std::string where =
                    fmt::format("level {}, Lv.{} towards {}, {}", shipped, holeLevel, way.x, way.y);
                ASSERT_TRUE(Sight::IsShown("ScreenInGame")) << where;
                const Vec3 gap = (stop - hole.object().position()) * toWall;
                ASSERT_TRUE(glm::all(glm::lessThan(glm::abs(Vec2(gap.x, gap.z)), Vec2(kAtTheWall))))
                    << where << ": " << gap.x << ", " << gap.z << " short of the wall";
                for (const Rect& part : Sight::HoleParts())
                {
                    EXPECT_TRUE(glm::all(glm::greaterThanEqual(part.min, Vec2(0.f))) &&
                                glm::all(glm::lessThanEqual(part.max, Vec2(Screen::size()))))
                        << where;
                    for (const Rect& other : interface)
                        EXPECT_FALSE(part.Overlaps(other)) << where;
                }
            }
        }
    }
}

using GameFlowWithoutFeatures = ServicesTest;

TEST_F(GameFlowWithoutFeatures, WinIsSettledWithNoChestOrHuntRecord)
{
    // It is their results that switch the features on.
    Launch([] { services().config.abTestConfigs.clear(); });
    StartLevel(*this, 33);
    const int gold = playerData().Gold();
    EventDispatcher::RaiseEvent(EventList::GamePlay::COLLECT_ITEM, CollectItemData{"coin_cat"});
    ASSERT_FALSE(Pool::Find<StarProgressData>());
    ASSERT_FALSE(Pool::Find<TreasureHuntProgressData>());

    gamePlay().SetFinishPlay();
    Until("ScreenLevelWin/btnNext");
    Kill();
    Start();
    EXPECT_EQ(playerData().level, 34);
    EXPECT_EQ(playerData().Gold(), gold + 5);
}

TEST_F(GameFlow, TestersPlayThroughWinsEachLevelAndStops)
{
    Play(TwoBerries());
    config().levelConfig->levelConfigDataEdited.resize(1);
    playerData().level = 1;
    Controllers::Require<GameController>().StartDebug();
    Wait(20.f);

    // The list's one level, and the first of the loop.
    EXPECT_THAT(TakeLog(Log::Level::Error), ElementsAre("Start Level 1", "Start Level 2"));
    EXPECT_EQ(playerData().level, 3);
}

} // namespace
} // namespace Vexlo
