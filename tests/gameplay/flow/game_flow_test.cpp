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
#include "gameplay/hole/hole_look.h"
#include "gameplay/hole/hole_xp_bar.h"
#include "gameplay/items/collect_item_data.h"
#include "gameplay/level/level_config.h"
#include "gameplay/level/level_test.h"
#include "progression/star_chest/star_progress_data.h"
#include "progression/treasure_hunt/treasure_hunt_progress_data.h"
#include "support/fixtures/services_test.h"
#include "support/harness/bot/autoplay.h"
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

// Small and grown, at every wall and in the corners, the hole with its level and its bar stays whole on the screen and
// off the helpers, the objectives and the timer.
TEST_F(GameFlow, TheHoleAndItsLevelStayClearOfTheInterfaceAtTheWalls)
{
    Play(TwoBerries());
    std::vector<Rect> interface;
    for (const char* name : {"scaleUpHelper", "magnetHelper", "compassHelper", "frozenHelper", "ScreenInGame/pivot",
                             "ScreenInGame/imgProgress", "btnPause"})
        for (const SceneObject* shown : Sight::Find(name))
            interface.push_back(shown->Require<RectTransform>().screenRect());
    ASSERT_GE(interface.size(), 7u);

    Hole& hole = *level().playerHole;
    const Camera& camera = *gamePlay().mainCamera;
    const Bounds land = level().groundBounds();
    const auto ringOnScreen = [&] {
        Rect ring{Vec2(INFINITY), Vec2(-INFINITY)};
        for (int step = 0; step < 16; ++step)
        {
            const float angle = 2 * kPi * static_cast<float>(step) / 16;
            const Vec3 point =
                hole.object().position() + Vec3(std::cos(angle), 0.f, std::sin(angle)) * (kHoleTrimOuter * hole.Size());
            const Vec2 pixel = camera.WorldToScreenPoint(point);
            ring = {glm::min(ring.min, pixel), glm::max(ring.max, pixel)};
        }
        return ring;
    };
    for (const int holeLevel : {1, 12})
    {
        hole.SetLevel(holeLevel, false);
        for (const Vec2& way : {Vec2{0, -1}, Vec2{-1, -1}, Vec2{1, -1}, Vec2{-1, 0}, Vec2{1, 0}, Vec2{0, 1}})
        {
            const Vec3 nearWall = land.center() + Vec3(way.x, 0.f, way.y) * (land.size() / 2.f - 2.f);
            hole.SetPosition(nearWall * Vec3{1.f, 0.f, 1.f});
            Drag(way * 150.f, 2.f);
            Wait(1.5f);
            const std::string where = fmt::format("Lv.{} towards {}, {}", holeLevel, way.x, way.y);
            for (const Rect& part : {ringOnScreen(), hole.txtLevel->rectTransform().screenRect(),
                                     hole.xpBar->object().Require<RectTransform>().screenRect()})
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
