/*
 * Follows daily rewards from the dealing of the nine cards to the player's stock. Most tests of
 * the popup go through OpenBoard, which makes each card worth the same and empties the purse, so
 * the coins tell how many rewards were paid. The others look at the saved board or claim rewards
 * directly. Time comes from the test clock, which the tests move or set to bring on a new day or a
 * restart on another date.
 */
#include "core/config/game.h"
#include "core/config/game_config.h"
#include "core/screens/ui_group.h"
#include "core/services/service_data.h"
#include "core/services/services_controller.h"
#include "engine/records/serialize.h"
#include "platform/clock.h"
#include "progression/daily_reward/daily_reward_card.h"
#include "progression/daily_reward/daily_reward_config.h"
#include "progression/daily_reward/daily_reward_controller.h"
#include "progression/daily_reward/daily_reward_save_data.h"
#include "progression/daily_reward/popup_daily_reward.h"
#include "progression/rewards/reward_helper.h"
#include "support/fixtures/screens_test.h"
#include "ui/home/screen_home.h"

#include <set>

namespace Vexlo
{
namespace
{

using enum RewardTypes;

class DailyRewardTest : public ScreensTest
{
protected:
    void GoHomeAt(int level)
    {
        playerData().level = level;
        ui().ShowScreen(ui().ScreenHome());
        Frame();
    }

    // Every card is worth 150 coins.
    void OpenBoard()
    {
        // The order matters: the rewards are replaced first, and the cheat then deals a board from
        // them. Level 3 is the lowest at which the home button opens. The coins are cleared last,
        // so that later sums come from the cards alone.
        StartInLevel();
        config().dailyRewardConfig->listRewardDatas.assign(9, Reward(150, Gold));
        Cheat("Reset Daily Reward");
        GoHomeAt(3);
        playerData().SetGold(0);
        Press("btnDailyReward");
        Settle();
    }

    static Button& Card(int index) { return *ui().PopupDailyReward().listCards.at(index)->btnCard; }
};

TEST(RewardTest, InfiniteLifeReadsInMinutesOrHours)
{
    for (const auto& [minutes, text] : {std::pair{59, "59m"}, {60, "1h"}, {90, "1.5h"}, {120, "2h"}})
        EXPECT_EQ(Reward::GetInifiniteLivesString({minutes, InfiniteLife}), text);
}

TEST_F(DailyRewardTest, EachKindGoesToTheStockOfItsName)
{
    Start();
    // Each kind gets its own amount, 10 for ScaleUp up to 80 for NoAds, so a reward that lands in
    // the wrong stock shows. With 3 of each at the start, Magnet ends at 23.
    int amount = 0;
    for (const RewardTypes kind : {ScaleUp, Magnet, Compass, FrozenTime, BonusTime, BonusExp, InfiniteLife, NoAds})
        RewardHelper::ClaimReward({amount += 10, kind});
    const PlayerHelperData& helpers = *playerData().helperData;
    EXPECT_THAT(
        (std::array{helpers.numberScaleUp, helpers.numberMagnet, helpers.numberCompass, helpers.numberFrozenTime,
                    BoosterData::Find(BoosterId::BonusTime)->number, BoosterData::Find(BoosterId::BonusExp)->number}),
        testing::ElementsAre(13, 23, 33, 43, 53, 63));
    // InfiniteLife is seventh in the list, hence 70 minutes. Equality to the tick needs a clock
    // that stands still between claim and check.
    EXPECT_EQ(playerData().infiniteLifeTime, Platform::Clock::Now().AddMinutes(70).ticks());
    EXPECT_FALSE(playerData().isNoAds);
}

TEST_F(DailyRewardTest, ACardIsPaidOnceEvenIfTheGameDiesDuringItsFlip)
{
    OpenBoard();
    Tap(Card(4));
    // No Settle comes before this tap, so it falls into the flip of card 4 and must neither open
    // nor pay a second card.
    Tap(Card(5));
    Kill();
    Start();
    EXPECT_EQ(playerData().Gold(), 150);
    EXPECT_FALSE(dailyRewardData().canOpenReward);
    for (const Ref<DailyRewardCard>& card : ui().PopupDailyReward().listCards)
        EXPECT_EQ(card->cardOpened->activeSelf(), card->index == 4);
}

TEST_F(DailyRewardTest, AdsDoubleARewardAndOpenOneMoreCardEach)
{
    OpenBoard();
    game().enableRewardForDaily = true;
    services().serviceData().isNoAdsReward = true;
    Tap(Card(0));
    Press("btnClaimX2");
    Settle();
    EXPECT_EQ(playerData().Gold(), 300);
    for (int index = 1; index < 9; ++index)
    {
        EXPECT_FALSE(Card(index).IsUsable());
        Press("btnOpenWithAds");
        Settle();
        Tap(Card(index));
        Press("btnClaim");
    }
    // The doubled first card gives 300 and the eight others 150 each: 300 + 1200.
    EXPECT_EQ(playerData().Gold(), 1500);
    EXPECT_FALSE(Sight::IsShown("btnOpenWithAds"));
}

TEST_F(DailyRewardTest, MidnightDealsANewBoardUnderThePlayersEyes)
{
    options.now = Platform::DateTime::FromParts(2026, 1, 5, 22, 30);
    OpenBoard();
    Tap(Card(0));
    Press("btnClaimNoAds");
    // Midnight is an hour and a half away, less the moments already played. Moving the clock by 90
    // minutes therefore just passes it while the popup is open.
    EXPECT_THAT(Sight::Texts("groupOpenWithAds"), testing::Contains(testing::HasSubstr("01:29:")));
    MoveClock(90);
    Settle();
    Tap(Card(0));
    EXPECT_EQ(playerData().Gold(), 300);

    Restart(60);
    EXPECT_FALSE(dailyRewardData().canOpenReward);
    // This sets the clock back across midnight. A date before that of the last claim counts as a
    // new day too.
    Restart(-120);
    EXPECT_TRUE(dailyRewardData().canOpenReward);
}

TEST_F(DailyRewardTest, DealsNineDifferentCardsAndNoBoostersWhileTheyAreOff)
{
    Start();
    game().isHaveBooster = false;
    std::set<std::string> boards;
    for (int day = 0; day < 5; ++day)
    {
        // The board dealt at the start may hold boosters, since they were switched off after it.
        // Moving on a day first means that only boards dealt since are checked.
        MoveClock(24 * 60);
        Frame();
        std::set<std::string> cards;
        for (const DailyRewardSave& card : dailyRewardData().listRewardSaves)
        {
            cards.insert(ToJsonText(card));
            // Relies on the order of RewardTypes: the boosters must not be declared before
            // BonusTime.
            EXPECT_LT(card.reward.rewardType, BonusTime);
        }
        EXPECT_EQ(cards.size(), 9u);
        boards.insert(ToJsonText(dailyRewardData().listRewardSaves));
    }
    EXPECT_EQ(boards.size(), 5u);
}

TEST_F(DailyRewardTest, TheHomeButtonIsLockedBelowItsLevel)
{
    StartInLevel();
    GoHomeAt(2);
    // The label still names the level needed, although the button itself does not count as shown.
    EXPECT_THAT(Sight::Texts("btnDailyReward"), testing::ElementsAre("Level 3"));
    EXPECT_FALSE(Sight::IsShown("btnDailyReward"));
}

} // namespace

} // namespace Vexlo
