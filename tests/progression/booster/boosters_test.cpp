/*
 * Plays through the choice of boosters before a level: choosing, buying, unlimited windows, the
 * tutorial and the retry after a loss. A test starts in a level, adjusts stock and settings, and
 * then opens the picker from the home screen, so that the popup is built from the adjusted values.
 * What a level really consumed is collected in `used` from the USE_BOOSTER event, while the stock
 * shows what was paid for it. The two differ under an unlimited window, which uses a booster
 * without taking one from the stock.
 */
#include "core/config/game.h"
#include "core/config/game_config.h"
#include "core/events/event_dispatcher.h"
#include "core/screens/ui_group.h"
#include "core/services/service_data.h"
#include "core/services/services_controller.h"
#include "gameplay/level/level_controller.h"
#include "progression/booster/booster_controller.h"
#include "progression/booster/button_booster.h"
#include "progression/booster/group_booster_popup.h"
#include "support/fixtures/screens_test.h"
#include "support/harness/bot/autoplay.h"
#include "support/harness/interruptions.h"
#include "ui/home/screen_home.h"

namespace Vexlo
{
namespace
{

using testing::Contains;
using testing::ElementsAre;
using enum BoosterId;
using State = ButtonBooster::State;

class BoostersTest : public ScreensTest
{
protected:
    // Both boosters are unlocked and the pouch is not.
    static constexpr int kLevel = 16;

    void StartAt(int level, bool isTaught = true)
    {
        // The game has to run before its stock can be changed or a listener registered. The
        // listener belongs to this run's ui(), so a test that kills and starts the game again has
        // to read `used` before that.
        StartInLevel(level);
        for (const BoosterId id : {BonusTime, BonusExp})
            Stock(id).isCompleteTutorial = isTaught;
        EventDispatcher::RegisterListener(&ui(), EventList::GamePlay::USE_BOOSTER,
                                          [this](const UseBoosterEventData& use) { used.push_back(use.boosterId); });
    }

    void OpenPicker()
    {
        ui().ShowScreen(ui().ScreenHome());
        Press("TabHome/btnPlay");
        Settle();
    }

    // Find's result is not checked, so this may be called only while the booster data exists.
    static BoosterDataModel& Stock(BoosterId id) { return *BoosterData::Find(id); }
    static State StateOf(BoosterId id)
    {
        return ui().groupBoosterPopup->popupBoosterInGame->GetButtonBoosterById(id)->CurrentState();
    }

    std::vector<BoosterId> used;
};

TEST_F(BoostersTest, PlaySpendsWhatWasChosenAndCloseSpendsNothing)
{
    StartAt(kLevel);
    const float plainSeconds = SecondsLeft();
    OpenPicker();
    Tap("btnBonusExp");
    Tap("PopupBoosterInGame/btnClose");
    Settle();
    EXPECT_THAT(Sight::Screens(), ElementsAre("ScreenHome"));
    EXPECT_NE(Pool::Get<LevelController>().CurrentState(), LevelController::State::Play);

    OpenPicker();
    // Usable, not Using: closing the popup also dropped the choice made before.
    EXPECT_EQ(StateOf(BonusExp), State::Usable);
    // The second tap on btnBonusExp takes back the first, so only BonusTime goes into the level.
    for (const char* button : {"btnBonusExp", "btnBonusTime", "btnBonusExp", "PopupBoosterInGame/btnPlay"})
        Tap(button);
    Wait(3.f);
    EXPECT_TRUE(IsPlaying());
    EXPECT_THAT(used, ElementsAre(BonusTime));
    EXPECT_EQ(SecondsLeft(), plainSeconds + config().boosterConfig->GetAdvantage(BonusTime));
    // Reading the stock after a restart shows that the spending was saved: 3 - 1 = 2 for
    // BonusTime, and BonusExp still has its 3.
    Kill();
    Start();
    EXPECT_EQ(Stock(BonusTime).number, 2);
    EXPECT_EQ(Stock(BonusExp).number, 3);
}

// The level's screen shows in the frame of the press, and from then on nothing of the popup is left over it.
TEST_F(BoostersTest, ThePopupIsGoneOnceTheLevelShows)
{
    StartAt(kLevel);
    OpenPicker();
    Tap("btnBonusTime");
    Tap("PopupBoosterInGame/btnPlay");
    // Longer than the popup's scale-out.
    for (int frame = 0; frame < 30; ++frame, Frame())
    {
        // Frame() runs in the loop's step, so round 0 looks at the screen before the loop has run
        // any frame.
        ASSERT_TRUE(Sight::IsShown("ScreenInGame")) << "frame " << frame;
        EXPECT_THAT(Sight::Find("PopupBoosterInGame"), testing::IsEmpty()) << "frame " << frame;
    }
    EXPECT_THAT(used, ElementsAre(BonusTime));
}

TEST_F(BoostersTest, AnUnlimitedWindowGoesBeforeTheLockUntilItRunsOut)
{
    // At this level BonusExp is unlocked and BonusTime is not, as it opens at 15. Both get a
    // window, so its end can be seen falling back to two different states.
    StartAt(12);
    Stock(BonusExp).number = 0;
    Stock(BonusExp).AddUnlimitedTime(90.f);
    Stock(BonusTime).AddUnlimitedTime(90.f);
    OpenPicker();
    EXPECT_THAT(Sight::Texts("btnBonusTime"), Contains("01:29"));
    // The clock moves in minutes, so 120 seconds go by and both windows of 90 are over.
    MoveClock(2);
    Frame();
    EXPECT_EQ(StateOf(BonusExp), State::NeedBuy);
    EXPECT_THAT(Sight::Texts("btnBonusTime"), Contains("Lv.15"));
}

TEST_F(BoostersTest, BuyingChoosesTheBoosterAndTooFewCoinsOpenTheShop)
{
    StartAt(kLevel);
    const PriceModel price = config().boosterConfig->GetBoosterConfigModelById(BonusTime)->priceModel;
    Stock(BonusTime).number = 0;
    game().remoteConfigGameData.enableBuyPowerUpByAd = false;
    // One coin short, so btnBuy leads to the shop. The single coin added later makes exactly the
    // price, which is why the purchase ends at 0.
    playerData().SetGold(price.number - 1);
    OpenPicker();
    Tap("btnBonusTime");
    Press("PopupBuyBooster/btnBuy");
    Press("PopUpIAP/btnClose");
    Press("PopupBuyBooster/btnClose");
    EXPECT_EQ(StateOf(BonusTime), State::NeedBuy);

    playerData().AddGold(1);
    Press("btnBonusTime");
    Press("PopupBuyBooster/btnBuy");
    // The bought booster is chosen without another tap, but nothing is spent before the level
    // starts, so the stock still holds all of price.result.
    EXPECT_EQ(StateOf(BonusTime), State::Using);
    EXPECT_EQ(Stock(BonusTime).number, price.result);
    EXPECT_EQ(playerData().Gold(), 0);
    EXPECT_THAT(reported, Contains("boosterscreen_time_extend"));
}

TEST_F(BoostersTest, ARetryUsesABoosterFromAnAdAndLeavesAnUnlimitedOneInStock)
{
    StartAt(kLevel);
    game().remoteConfigGameData.enableBuyPowerUpByAd = true;
    services().serviceData().isNoAdsReward = true;
    Stock(BonusExp).number = 0;
    Stock(BonusTime).AddUnlimitedTime(600.f);
    Lose(LoseReason::TimeUp);
    GiveUp();
    Tap("btnBonusExp");
    Press("btnAdsRA");
    Settle();
    // The booster from the ad goes into the stock first, and the retry then takes it out again.
    EXPECT_EQ(Stock(BonusExp).number, 1);
    EXPECT_THAT(reported,
                testing::IsSupersetOf({"reward_boosterscreen_growth_potion", "reward_retryscreen_growth_potion"}));

    Tap("btnRetry");
    Settle();
    SitOutAd(*this);
    Until("ScreenInGame");
    // BonusTime was never tapped: its open window is enough to bring it into the level, and its
    // stock stays at 3.
    EXPECT_THAT(used, ElementsAre(BonusTime, BonusExp));
    EXPECT_EQ(Stock(BonusExp).number, 0);
    EXPECT_EQ(Stock(BonusTime).number, 3);
}

TEST_F(BoostersTest, TheTutorialTeachesEachBoosterOnceAndNeverTrapsAPlayerWithNone)
{
    StartAt(19, false);
    // With none in stock the tap leads to the purchase popup. Closing that without buying has to
    // count as taught, or the player could not get on to BonusExp.
    Stock(BonusTime).number = 0;
    OpenPicker();
    // While a step is being taught, its button is the only control that can be used.
    EXPECT_THAT(Sight::Controls(), ElementsAre(Sight::FindControl("btnBonusTime")));
    Tap("btnBonusTime");
    Press("PopupBuyBooster/btnClose");
    Settle();
    EXPECT_THAT(Sight::Controls(), ElementsAre(Sight::FindControl("btnBonusExp")));
    Tap("btnBonusExp");
    Press("PopupBoosterInGame/btnClose");

    // Only now is it the pouch's turn.
    OpenPicker();
    EXPECT_THAT(Sight::Controls(), ElementsAre(Sight::FindControl("PopupBoosterInGame/btnInfo")));
    Tap("PopupBoosterInGame/btnInfo");
    Press("btnClosePopup");
    Press("PopupBoosterInGame/btnClose");
    OpenPicker();
    EXPECT_TRUE(Sight::IsShown("PopupBoosterInGame/btnPlay"));
}

TEST_F(BoostersTest, TheBotFollowsTheTutorialIntoTheLevel)
{
    // BonusTime is still locked at this level, so the tutorial has only BonusExp to teach and
    // leaves the other one untaught.
    StartAt(12, false);
    OpenPicker();
    PlayToResult(*this);
    EXPECT_THAT(used, ElementsAre(BonusExp));
    EXPECT_FALSE(Stock(BonusTime).isCompleteTutorial);
}

TEST_F(BoostersTest, AGrantWithNoStockIsLeftOutAndTheStockComesWithTheSwitch)
{
    Start();
    game().isHaveBooster = false;
    playerData().boosterData.reset();
    // The controller starts while boosters are off, so the stock can appear only in a later frame,
    // after the switch.
    Scene::Create("late").Add<BoosterController>().BehaviourStart();
    Frame();
    // Empties the log, so that the one warning counted below is the grant's own.
    TakeLog(Log::Level::Warning);
    BoosterData::Grant(BonusTime, 5);
    EXPECT_EQ(TakeLog(Log::Level::Warning).size(), 1u);

    game().isHaveBooster = true;
    Frame();
    // The starting stock of 3, not 8: the grant of 5 was dropped and not kept for later.
    EXPECT_EQ(Stock(BonusTime).number, 3);
}

} // namespace

} // namespace Vexlo
