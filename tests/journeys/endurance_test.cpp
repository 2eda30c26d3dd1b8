#include "core/config/game_config.h"
#include "core/events/event_dispatcher.h"
#include "core/events/observer.h"
#include "core/player/player_secret.h"
#include "engine/canvas/button.h"
#include "engine/routines/scheduler.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween_runner.h"
#include "gameplay/level/level_config.h"
#include "support/fixtures/game_test.h"
#include "support/harness/bot/autoplay.h"
#include "support/harness/interruptions.h"
#include "support/harness/monkey.h"

#include <malloc.h>
#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#endif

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

// Bytes that the program has been given and not yet handed back.
size_t HeapInUse()
{
#if __has_feature(address_sanitizer)
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

class EnduranceTest : public GameTest
{
protected:
    // From the home screen back to it, each played for a moment and then declared won.
    void PassLevels(int count)
    {
        for (int i = 0; i < count; ++i)
        {
            Press("TabHome/btnPlay");
            PlayFor(*this, 1.f);
            Cheat("Set LEVEL_WIN");
            Press("ScreenLevelWin/btnNext");
            ReachQuietHome(*this);
        }
    }
};

TEST_F(EnduranceTest, NothingPilesUpOverTwoHundredLevels)
{
    // What a popup shows differs a little from time to time. A leak of one in ten levels is above this.
    constexpr int kSlack = 15;
    options.fps = 10;
    Start();
    // A short round of small levels, with bombs and a coin level among them.
    config().levelConfig->listLevelDatas.resize(15);
    config().levelConfig->startLoopLevel = 6;
    StartLevel(*this, 20);
    Autoplay(*this);
    Press("ScreenLevelWin/btnNext");
    ReachQuietHome(*this);

    PassLevels(19); // Some things are built at their first use.
    const std::map<std::string, int> before = TakeCensus();
    const size_t heapBefore = HeapInUse();
    PassLevels(200);
    ASSERT_EQ(playerData().level, 240);
    for (const auto& [name, count] : TakeCensus())
        EXPECT_LE(count, before.at(name) + kSlack) << name;
    // The support log and the caches of texts fill up to their bounds, about 1 MB in all; a level's items or popup
    // left behind would be far more than 15 KB a level.
    EXPECT_LE(HeapInUse(), heapBefore + (3 << 20));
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
