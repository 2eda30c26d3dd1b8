/*
 * Checks the player's saved record: its exact JSON text, the limits of its counts, its time
 * stamps, and the events that its changes raise. The fixture sets a virtual clock, so times can be
 * compared exactly, and subscribes to three events whose handlers append to one string. Comparing
 * that string shows which events came, in what order, and that no further one of these was raised.
 */
#include "core/player/player_secret.h"

#include "core/events/event_dispatcher.h"
#include "core/events/observer.h"
#include "engine/engine_test.h"
#include "engine/records/serialize.h"
#include "platform/clock.h"

#include <climits>

namespace Vexlo
{
namespace
{

using Platform::DateTime;
using Platform::TimeSpan;
namespace Clock = Platform::Clock;

class PlayerSecretTest : public EngineTest, public Trackable
{
protected:
    PlayerSecretTest()
    {
        // The zone is fixed as well, because the saved text below holds the offset +01:00, which
        // is Berlin's in January.
        Clock::UseVirtual(DateTime::FromParts(2026, 1, 5, 10), "Europe/Berlin");
        Observer::AddObserver(this, EventList::GamePlay::GOLD_CHANGE, [this] { heard += "gold "; });
        Observer::AddObserver(this, EventList::GamePlay::LIVES_TO_PLAY_CHANGE, [this] { heard += "lives "; });
        EventDispatcher::RegisterListener(this, EventList::GamePlay::UPDATE_CURRENCY_UI,
                                          [this](const UpdateCurrencyUIData& data) {
                                              heard += fmt::format("{}={} ", EnumName(data.currencyType), data.number);
                                          });
    }

    PlayerSecret player;
    std::string heard;
};

// Players' saves hold these names: if this test fails, their progress is about to be lost.
TEST_F(PlayerSecretTest, SaveFormatIsStable)
{
    // Compared as text after a round trip, so the order and spelling of the keys matter as much as
    // the values. The closing keys repeat earlier data under other names, such as Gold for
    // numberGold, and LevelSessionCount is 2 for session 4 with start 3.
    const std::string saved =
        R"({"startTickPlayTime":2,"lastTickPlayTime":1,"lastVersion":"1.0","session":4,"isNoAds":true,"level":9,)"
        R"("levelTracking":8,"levelFirstTime":8,"countPlayLevel":2,"sessionStartLevel":3,"dictUserVersion":{"1.0":"b"},)"
        R"("currencyData":{"numberGold":70,"numberLive":1,"numberBall":2,"numberStar":3},)"
        R"("helperData":{"numberMagnet":1,"numberCompass":2,"numberFrozenTime":3,"numberScaleUp":4,)"
        R"("isCompleteMagnetTutorial":true,"isCompleteCompassTutorial":false,"isCompleteFrozenTimeTutorial":false,)"
        R"("isCompleteScaleUpTutorial":true},"boosterData":{"boosterDataModels":[{"number":3,"boosterId":2,)"
        R"("unlimitedExpiredTime":"2026-01-05T11:00:00+01:00","isCompleteTutorial":true}]},"livesToPlay":3,)"
        R"("nextClaimedFreeLifeTime":639032040000000000,"infiniteLifeTime":7,"levelPending":true,"ownedStarterPack":1,)"
        R"("ownedNonConsumablePacks":["pack"],"musicOn":false,"soundOn":true,"vibrationOn":false,)"
        R"("showMagicPouchTutorial":true,"hasRated":true,"lastLevelShowRating":5,"dataPiggyBank":{"piggyBankCoin":1,)"
        R"("piggyBankCoinTotal":2,"piggyBankCoinLastTime":3,"piggyBankShowFirstTime":true,"piggyBankReturnHomeTime":4},)"
        R"("isAutoShowFirstTime":true,"IsFirstTime":false,"LevelSessionCount":2,"LivesToPlay":3,"InfiniteLifeTime":7,)"
        R"("Gold":70})";

    EXPECT_EQ(ToJsonText(FromJsonText<PlayerSecret>(saved).value()), saved);
    // Loading raises change events too, in an order that fits the closing keys LivesToPlay,
    // InfiniteLifeTime and Gold.
    EXPECT_EQ(heard, "lives lives gold ");
}

TEST_F(PlayerSecretTest, RecordWithoutCurrenciesSavesAndLoads)
{
    PlayerSecret loaded = FromJsonText<PlayerSecret>(ToJsonText(player)).value();
    EXPECT_EQ(loaded.Gold(), 0);
    // Checked after Gold() was read: asking for the amount must not create the currency record,
    // while adding gold does.
    EXPECT_FALSE(loaded.currencyData);

    loaded.AddGold(5);
    EXPECT_EQ(loaded.Gold(), 5);
}

TEST_F(PlayerSecretTest, CurrenciesAnnounceTheirChanges)
{
    // Spending 30 of 20 coins stops at 0 and raises the gold event before the UI update. Stars
    // raise the UI update alone, and None reports 0. Adding -3 with false raises no UI update and,
    // unlike spending, may go below zero.
    PlayerCurrencyData money{.numberGold = 20, .numberStar = 5};
    money.ConsumeCurrency(CurrencyType::Coin, 30);
    money.ConsumeCurrency(CurrencyType::Star, 1);
    money.ConsumeCurrency(CurrencyType::None, 1);
    money.AddCurrency(CurrencyType::Coin, -3, false);

    EXPECT_EQ(heard, "gold Coin=0 Star=4 None=0 gold ");
    EXPECT_EQ(money.numberGold, -3);
}

TEST_F(PlayerSecretTest, CountsSaturate)
{
    // Coins would pass INT_MAX and stay there. Balls would fall below INT_MIN and end at 0, the
    // floor for spending. Spending INT_MIN stars amounts to adding more than an int can hold, so
    // that ends at INT_MAX.
    PlayerCurrencyData money{.numberGold = INT_MAX - 1, .numberBall = INT_MIN + 1, .numberStar = 1};
    money.AddCurrency(CurrencyType::Coin, 500, false);
    money.ConsumeCurrency(CurrencyType::Ball, 500);
    money.ConsumeCurrency(CurrencyType::Star, INT_MIN);

    EXPECT_EQ(money.numberGold, INT_MAX);
    EXPECT_EQ(money.numberBall, 0);
    EXPECT_EQ(money.numberStar, INT_MAX);

    player.session = 4;
    // The distance from this start to session 4 does not fit an int.
    player.sessionStartLevel = INT_MIN;
    EXPECT_EQ(player.LevelSessionCount(), INT_MAX);
}

TEST_F(PlayerSecretTest, SaveStampsNeverRunBackwards)
{
    const DateTime first = Clock::Now();
    player.SaveLastPlayTime();
    Clock::Advance(60);
    const DateTime second = Clock::Now();
    // Each save moves the previous stamp into lastTickPlayTime and puts the current time into
    // startTickPlayTime.
    player.SaveLastPlayTime();
    EXPECT_EQ(player.lastTickPlayTime, first.ticks());
    EXPECT_EQ(player.startTickPlayTime, second.ticks());

    // With the clock an hour back, the save keeps the later stamp in both fields instead of
    // storing an earlier time.
    Clock::MoveWallClock(TimeSpan::FromHours(-1));
    player.SaveLastPlayTime();
    EXPECT_EQ(player.lastTickPlayTime, second.ticks());
    EXPECT_EQ(player.startTickPlayTime, second.ticks());
}

TEST_F(PlayerSecretTest, WindowsOpenFromNowAndLengthenWhileOpen)
{
    const DateTime now = Clock::Now();
    // This window ended yesterday, so the 60 minutes count from now. The next 15 are added to an
    // open window, giving 75, and raise no event.
    player.infiniteLifeTime = now.AddDays(-1).ticks();
    player.AddInfiniteLifeTime(60);
    player.AddInfiniteLifeTimeNoUpdateUI(15);
    EXPECT_EQ(player.infiniteLifeTime, now.AddMinutes(75).ticks());
    EXPECT_EQ(heard, "lives ");

    BoosterDataModel booster;
    // Boosters count in seconds: 60 from now, then 30 more on the open window.
    booster.AddUnlimitedTime(60.f);
    booster.AddUnlimitedTime(30.f);
    EXPECT_EQ(booster.unlimitedExpiredTime, now.AddSeconds(90));
}

} // namespace
} // namespace Vexlo
