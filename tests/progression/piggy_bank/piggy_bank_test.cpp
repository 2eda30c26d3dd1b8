/*
 * Drives the piggy bank from level wins through its popup to the purchase that pays it out. The
 * fixture sets the bank's rules and contents by hand, then the tests win levels, visit the home
 * screen or order the pack and compare coins, gold and what is on screen. The bank lives in the
 * player data, so a test can refill it between rounds without playing for it.
 */
#include "progression/shop/shop_test.h"

#include "core/config/game_config.h"
#include "core/lifecycle/event_controller.h"
#include "engine/canvas/image.h"
#include "progression/piggy_bank/piggy_bank_config.h"
#include "progression/piggy_bank/piggy_bank_controller.h"
#include "progression/piggy_bank/piggy_bank_home_button.h"
#include "progression/piggy_bank/popup_piggy_bank.h"
#include "support/harness/bot/autoplay.h"
#include "ui/home/tab_home.h"

namespace Vexlo
{
namespace
{

using IAPConsumableID::PIGGY_BANK;
using testing::StartsWith;

class PiggyBankTest : public ShopTest
{
protected:
    // The config is written after the start, because it belongs to the running game. The steps are
    // 3000 for the first sale and 10000 for a full bank, with 1600 added per win.
    void StartWithBank(int level, int coins)
    {
        StartAsCustomer();
        game().enablePiggyBank = true;
        config().piggyBankConfig->unlockLevel = 2;
        config().piggyBankConfig->goldPiggyPerlevel = 1600;
        config().piggyBankConfig->goldPiggySteps = {3000, 10000};
        playerData().level = level;
        Bank() = {coins, coins, coins};
    }

    // Raises the win event by hand, so no level has to be played out.
    void Win(int level)
    {
        StartLevel(*this, level);
        EventController::RaiseEvent(EventList::GamePlay::LEVEL_WIN, {nullptr, LevelType::Normal});
        Until("ScreenLevelWin/btnNext");
        Settle();
    }

    static PiggyBankSaveData& Bank() { return playerData().dataPiggyBank; }
};

TEST_F(PiggyBankTest, FillsWithEachWinUpToItsCapacityButOnlyWhileSwitchedOnAndUnlocked)
{
    StartWithBank(2, 9000);
    game().enablePiggyBank = false;
    Win(2);
    game().enablePiggyBank = true;
    config().piggyBankConfig->unlockLevel = 4;
    Win(2);
    EXPECT_FALSE(Sight::IsShown("piggyBankButton"));
    EXPECT_EQ(Bank().piggyBankCoin, 9000);

    // 9000 + 1600 makes 10600: the coins for sale stop at 10000, while the total keeps the whole
    // sum.
    Win(3);
    EXPECT_EQ(Bank().piggyBankCoin, 10000);
    EXPECT_EQ(Bank().piggyBankCoinTotal, 10600);
    // The mark for a full bank must follow the tap on the button, not the win itself.
    EXPECT_FALSE(Sight::IsShown("piggyBankButton/m_objFull"));
    Tap("ScreenLevelWin/btnNext");
    Wait(0.8f);
    EXPECT_TRUE(Sight::IsShown("piggyBankButton/m_objFull"));
    Until("PopupPiggyBank", 1.f);
}

TEST_F(PiggyBankTest, ComesUpAtTheUnlockAtEachStepAndAtEveryFifthVisitWhenFull)
{
    StartWithBank(2, 0);
    std::vector<int> shownAt;
    for (int visit = 0; visit < 18; ++visit)
    {
        if (piggyBankController().NoteHomeVisit())
            shownAt.push_back(visit);
        piggyBankController().UpdateCoinEndGame();
    }
    // The bank gains 1600 after each visit. Visit 0 is the unlock, visit 2 finds 3200 and so
    // passes 3000, and visit 7 is the first at 10000, since visit 6 has 9600. From there it is
    // every fifth visit.
    EXPECT_THAT(shownAt, ElementsAre(0, 2, 7, 12, 17));
}

TEST_F(PiggyBankTest, IsForSaleFromTheFirstStepAndLeadsToTheNextLevelBelowIt)
{
    StartWithBank(3, 0);
    // The row below the first step comes last, because its popup stays open and offers the button
    // to the next level that is tapped after the loop.
    const std::pair<int, const char*> guides[]{
        {12000, "Piggy Bank is full"}, {3000, "You can open"}, {2999, "Complete levels"}};
    for (const auto& [coins, guide] : guides)
    {
        Bank() = {coins, coins, coins};
        ReturnHome();
        Tap("piggyBankHomeButton");
        Settle();
        EXPECT_THAT(Sight::Texts("m_txt_guide"), ElementsAre(StartsWith(guide)));
        EXPECT_THAT(Sight::Texts("m_txt_piggyCoinCurrent"), ElementsAre(std::to_string(std::min(coins, 10000))));
        EXPECT_EQ(Sight::IsShown("pack_piggy_bank"), coins >= 3000);
    }
    Tap("m_btnNext");
    Until("ScreenInGame");

    Bank() = {};
    Win(3);
    Tap("piggyBankButton");
    Settle();
    EXPECT_FALSE(Sight::IsShown("m_objLevel"));
}

TEST_F(PiggyBankTest, APurchaseReportsHowFullItWasAndEmptiesIt)
{
    StartWithBank(3, 0);
    for (const auto& [coins, name] : {std::pair{3000, "piggy_bank_1"}, {10000, "piggy_bank_2"}})
    {
        // Starting from 5 gold shows that the payout is added to what the player has.
        playerData().SetGold(5);
        Bank() = {coins, coins, coins};
        ReturnHome();
        Tap("piggyBankHomeButton");
        Settle();
        Buy(PIGGY_BANK);
        EXPECT_EQ(playerData().Gold(), 5 + coins);
        EXPECT_THAT(reported, Contains(name));
        EXPECT_FALSE(Sight::IsShown("PopupPiggyBank"));
        // Read without another return to the home screen, so the button there must already show
        // the empty bank.
        EXPECT_EQ(ui().ScreenHome().tabHome->piggyBankHomeButton->progressSlider->fillAmount(), 0.f);
    }
}

TEST_F(PiggyBankTest, PaysOutWithNoPackOnScreen)
{
    StartWithBank(3, 4000);
    // The request is raised directly, so the payout cannot depend on an open piggy bank popup.
    EventController::RaiseEvent(EventList::GamePlay::IAP_PRODUCT_REQUEST, {nullptr, PIGGY_BANK});
    Press("btnStoreBuy");
    ExpectNotice("successNotice");
    EXPECT_EQ(playerData().Gold(), 4000);
    EXPECT_EQ(Bank().piggyBankCoin, 0);
}

TEST_F(PiggyBankTest, AnInterruptedPurchaseOnTheWinScreenPaysThatWinToo)
{
    StartWithBank(3, 1600);
    Win(3);
    // Taken after the win, so that the level's own gold does not count as payout.
    const int gold = playerData().Gold();
    Tap("piggyBankButton");
    Settle();
    // The store gives no answer, which leaves the order open when the game is killed. The next
    // start has to settle it with 1600 from before and 1600 from this win.
    Store().pay.outcome = Platform::StandInBehaviour::Outcome::StaySilent;
    Order(PIGGY_BANK);
    Tap("btnStoreBuy");
    Kill();
    Start();
    Wait(1.f);
    EXPECT_EQ(playerData().Gold(), gold + 3200);
}

} // namespace
} // namespace Vexlo
