/*
 * Checks the tutorial of level 1, whose three hints follow the player: one until the first move,
 * one until the first swallow and one after it. The tests reach a swallow in two ways, by letting
 * the bot steer the hole to an item or by raising the collect event directly. They look for hints
 * left behind, for hints in a level that has none, and for a last hint that covers the hole.
 */
#include "core/events/event_dispatcher.h"
#include "engine/canvas/rect_transform.h"
#include "engine/render/virtual_camera.h"
#include "gameplay/flow/game_play_group.h"
#include "gameplay/hole/hole.h"
#include "gameplay/hole/hole_layout.h"
#include "gameplay/items/collect_item_data.h"
#include "gameplay/level/level_controller.h"
#include "support/fixtures/game_test.h"
#include "support/harness/bot/autoplay.h"
#include "support/harness/bot/bot.h"
#include "support/harness/hole_sight.h"
#include "support/harness/thumb.h"

namespace Vexlo
{
namespace
{

using testing::ElementsAre;

class FirstTutorial : public GameTest
{
protected:
    // Starts from all three names in a fixed order and drops those not on the screen. Matching the
    // result against one name therefore also proves that the other two are gone.
    static std::vector<std::string> Hints()
    {
        std::vector<std::string> shown{"moveYourHole", "collectInYourHole", "hintCollectItems"};
        std::erase_if(shown, [](const std::string& name) { return !Sight::IsShown(name); });
        return shown;
    }
};

TEST_F(FirstTutorial, ShowsItsThreeHintsInTurnAndAgainOnARetry)
{
    Start();
    Until("moveYourHole");
    WaitUntil([] { return Sight::JoystickPoint().has_value(); }, "the joystick");
    Wait(2.f);
    EXPECT_LT(glm::length(Sight::Find("moveYourHole").at(0)->position()), 200.f) << "it stands at the hole";
    Drag({0, -30}, 0.1f);
    Wait(0.5f);
    EXPECT_THAT(Hints(), ElementsAre("collectInYourHole"));

    Bot bot(Pool::Get<LevelController>());
    // The condition does the steering itself: each time it is asked, it pushes the thumb where the
    // bot wants to go for one frame's length. The thumb is still down when the hint appears, so it
    // has to be lifted afterwards.
    WaitUntil(
        [&] {
            Thumb::Push(bot.Steer(1.f / options.fps));
            return Sight::IsShown("hintCollectItems");
        },
        "the last hint");
    Thumb::Lift();
    EXPECT_THAT(Hints(), ElementsAre("hintCollectItems"));

    StartLevel(*this, 1);
    EXPECT_THAT(Hints(), ElementsAre("moveYourHole"));
    StartLevel(*this, 2);
    EXPECT_THAT(Hints(), ElementsAre());
}

TEST_F(FirstTutorial, AQuickSwallowLeavesNoEarlierHintBehind)
{
    Start();
    StartLevel(*this, 1);
    Drag({0, -30}, 0.1f);
    // The swallow follows right behind the move, so the second hint gets hardly any time before
    // the third replaces it.
    EventDispatcher::RaiseEvent(EventList::GamePlay::COLLECT_ITEM, CollectItemData{.itemID = "food_80"});
    Wait(1.f);
    EXPECT_THAT(Hints(), ElementsAre("hintCollectItems"));
}

// The last hint stands under the objectives. At the top rail the hole, its level and its bar keep below it as they keep
// below the objectives, wherever it bobs; once the tutorial is over, the hole has its whole part of the picture again.
TEST_F(FirstTutorial, TheLastHintLeavesTheHoleWholeAtTheTopRail)
{
    const auto holeTop = [] { return gamePlay().playCamera->framing->followedPart.max.y; };
    for (const Vec2Int& size : {Vec2Int{540, 960}, Vec2Int{768, 1024}, Vec2Int{450, 1000}})
    {
        options.size = size;
        Start();
        Until("moveYourHole");
        // Taken before the last hint appears, to be compared once level 2 has no tutorial.
        const float freeTop = holeTop();
        Drag({0, -30}, 0.1f);
        EventDispatcher::RaiseEvent(EventList::GamePlay::COLLECT_ITEM, CollectItemData{.itemID = "food_80"});
        Drag({0, 300}, 6.f);
        Wait(1.f);
        const std::string where = fmt::format("at {}x{}", size.x, size.y);
        ASSERT_THAT(Hints(), ElementsAre("hintCollectItems")) << where;

        const LevelController& level = Pool::Get<LevelController>();
        // The hole's centre stops one radius short of the ground's far edge. With a body radius of
        // 1 and a size of 2, that would be 2 units before it.
        const float stop = level.groundBounds().max.z - kHoleBodyRadius * level.playerHole->Size();
        ASSERT_NEAR(level.playerHole->object().position().z, stop, 0.05f)
            << where << ": the hole is not at the top rail";
        const SceneObject& bubble = *Sight::Find("hintCollectItems/bubble").at(0);
        int overlaps = 0;
        // Overlaps are summed over 80 frames and checked once, which gives one failure for a
        // window size instead of one for each frame.
        for (int frame = 0; frame < 80; ++frame, Frame())
            for (const Rect& part : Sight::HoleParts())
                overlaps += part.Overlaps(bubble.Require<RectTransform>().screenRect());
        EXPECT_EQ(overlaps, 0) << where;

        StartLevel(*this, 2);
        EXPECT_EQ(holeTop(), freeTop) << where;
        StartLevel(*this, 1); // so that the next start plays the tutorial again
        Kill();
    }
}

} // namespace
} // namespace Vexlo
