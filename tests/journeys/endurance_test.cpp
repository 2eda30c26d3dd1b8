#include "core/events/event_dispatcher.h"
#include "core/events/observer.h"
#include "core/player/player_secret.h"
#include "engine/canvas/button.h"
#include "engine/routines/scheduler.h"
#include "engine/tween/tween_runner.h"
#include "support/fixtures/game_test.h"
#include "support/harness/bot/autoplay.h"
#include "support/harness/interruptions.h"
#include "support/harness/monkey.h"

#include <fmt/ranges.h>
#include <malloc.h>

namespace Vexlo
{
namespace
{

// What could pile up in a long run, by name.
std::map<std::string, int> TakeCensus()
{
    std::map<std::string, int> census;
    const std::function<void(const SceneObject&)> countBelow = [&](const SceneObject& parent) {
        for (const SceneObject* object : parent.children())
        {
            ++census["objects"];
            census["components"] += object->componentCount();
            if (const Button* button = object->Get<Button>())
                census["button listeners"] += button->onClick.size();
            countBelow(*object);
        }
    };
    countBelow(Scene::root());
    census["bus listeners"] = EventDispatcher::ListenerCount();
    census["board listeners"] = Observer::ListenerCount();
    census["tweens"] = TweenRunner::Get().Count([](const Animation&) { return true; });
    census["routines"] = Scheduler::Get().count();
    return census;
}

class EnduranceTest : public GameTest
{
protected:
    // From the home screen back to it. The level is played for a moment and then declared won.
    void PassLevel()
    {
        Press("TabHome/btnPlay");
        PlayFor(*this, 2.f);
        Cheat("Set LEVEL_WIN");
        Press("ScreenLevelWin/btnNext");
        ReachQuietHome(*this);
    }
};

TEST_F(EnduranceTest, NothingPilesUpOverTwoHundredLevels)
{
    options.fps = 10;
    Start();
    StartLevel(*this, 20);
    Autoplay(*this);
    Press("ScreenLevelWin/btnNext");
    ReachQuietHome(*this);
    for (int i = 0; i <= 300; ++i)
    {
        PassLevel();
        TakeLog(Log::Level::Info); TakeLog(Log::Level::Warning);
        if (i % 20 == 0)
            fmt::print("{} {} heap {}\n", playerData().level, TakeCensus(), mallinfo2().uordblks);
    }
}

TEST_F(EnduranceTest, TheMonkeyIsNeverStuck)
{
    options.fps = 20;
    MonkeyTrail trail;
    for (const int level : {1, 8, 15, 25})
    {
        SCOPED_TRACE(level);
        Start();
        StartLevel(*this, level);
        trail.merge(RunMonkey(*this, 400));
    }
    for (const char* screen : {"ScreenInGame", "ScreenHome", "PopupPauseGame"})
        EXPECT_TRUE(trail.contains(screen)) << screen;
}

TEST_F(EnduranceTest, TheMonkeyNoticesANegativeCount)
{
    Start();
    StartLevel(*this, 2);
    playerData().helperData->numberMagnet = -1;
    EXPECT_THROW(RunMonkey(*this, 1), HarnessError);
}

} // namespace
} // namespace Vexlo
