#include "core/events/event_dispatcher.h"
#include "gameplay/items/collect_item_data.h"
#include "gameplay/level/level_controller.h"
#include "support/fixtures/game_test.h"
#include "support/harness/bot/autoplay.h"
#include "support/harness/bot/bot.h"
#include "support/harness/thumb.h"

namespace Vexlo
{
namespace
{

using testing::ElementsAre;

class FirstTutorial : public GameTest
{
protected:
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
    EventDispatcher::RaiseEvent(EventList::GamePlay::COLLECT_ITEM, CollectItemData{.itemID = "food_80"});
    Wait(1.f);
    EXPECT_THAT(Hints(), ElementsAre("hintCollectItems"));
}

} // namespace
} // namespace Vexlo
