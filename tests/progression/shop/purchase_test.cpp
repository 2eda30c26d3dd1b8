#include "progression/shop/shop_test.h"

#include "core/events/event_dispatcher.h"
#include "core/events/observer.h"
#include "core/save/data_controller.h"
#include "core/services/service_data.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "progression/piggy_bank/piggy_bank_config.h"
#include "progression/shop/iap_utilities.h"

namespace Vexlo
{
namespace
{

namespace fs = std::filesystem;
using namespace IAPConsumableID;
using namespace IAPNonConsumableID;
using Outcome = Platform::StandInBehaviour::Outcome;

// OpenOfferOf() puts this amount into the piggy bank, so buying PIGGY_BANK must move exactly 6400
// into gold and leave 0 banked.
constexpr int kBanked = 6400;

// All that money can buy: the payouts by their subtypes, and the rest.
using Goods = std::map<std::string, int>;

// Reads the live player anew on each call, so two calls can be compared across a purchase or a
// restart. The payout entries are keyed by the subtype strings of the catalogue, because After()
// looks them up by payout.st.
Goods Owned()
{
    PlayerSecret& player = playerData();
    const auto boosters = [&](BoosterId id) {
        // Missing booster data, or a booster with no record yet, counts as zero, so a fresh player
        // can be compared with one who has just received the first.
        const BoosterDataModel* stock = player.boosterData ? player.boosterData->GetDataModelById(id) : nullptr;
        return stock ? stock->number : 0;
    };
    // The stored value is the moment when unlimited lives end. An end already past would give a
    // negative span, so it is held at zero. The rounding below goes to whole hours and then to
    // minutes, which hides the seconds a test takes: 59 minutes and 50 seconds left still count as
    // 60.
    const Platform::TimeSpan lives(std::max<std::int64_t>(0, player.infiniteLifeTime - Platform::Clock::Now().ticks()));
    return {{"gold", player.Gold()},
            {"expand", player.helperData->numberScaleUp},
            {"magnet", player.helperData->numberMagnet},
            {"compass", player.helperData->numberCompass},
            {"freeze", player.helperData->numberFrozenTime},
            {"bonus_exp", boosters(BoosterId::BonusExp)},
            {"bonus_time", boosters(BoosterId::BonusTime)},
            {"lives", static_cast<int>(std::lround(lives.totalHours())) * 60},
            {"no ads", player.isNoAds && services().serviceData().isNoAds},
            {"starter packs", player.ownedStarterPack},
            {"banked", player.dataPiggyBank.piggyBankCoin}};
}

// Works out the goods expected after one grant of the product, on a copy, without touching the
// player. Calls can be nested to expect two grants.
Goods After(std::string_view productId, Goods goods)
{
    // at() throws on a subtype that Owned() does not list, so a new kind of payout fails the test
    // here until it is added to Owned().
    for (const ProductPayout& payout : IAPUtilities::GetProductPayOuts(productId))
        goods.at(payout.st) += static_cast<int>(payout.q);
    // This is set and not added, since owning no-ads is a yes or no. It also means that any other
    // product is expected to leave the player with ads, which holds only for a player who had not
    // removed them before.
    goods["no ads"] = productId == NO_ADS || productId == NO_ADS_BUNDLE;
    goods["starter packs"] += productId == STARTER_PACK;
    // The piggy bank pays out what was saved in it: gold grows by the banked sum, and exchange()
    // leaves zero behind in the same step.
    if (productId == PIGGY_BANK)
        goods["gold"] += std::exchange(goods["banked"], 0);
    return goods;
}

// Hears all that is announced in the course of a grant.
struct GrantWitness : Trackable
{
    // Runs the same callback for each observer topic, dispatcher event and pushed service event
    // below. A test can thus act in the middle of a grant, at the points where other code would be
    // called.
    explicit GrantWitness(const std::function<void()>& onHeard)
    {
        using namespace EventList::GamePlay;
        for (std::string_view topic : {GOLD_CHANGE, LIVES_TO_PLAY_CHANGE, UPDATE_HELPER_UI, IAP_PURCHASE_SUCCESS})
            Observer::AddObserver(this, topic, [onHeard] { onHeard(); });
        for (auto event : {EventList::IAP::BUY_NO_ADS_SUCCESSFULLY, EventList::PiggyBank::ON_PIGGY_BANK_RESET})
            EventDispatcher::RegisterListener(this, event, [onHeard] { onHeard(); });
        services().onPushEvent.Add(this, [onHeard] { onHeard(); });
    }
};

// Sets up the shop for a purchase and checks the goods after a restart.
class PurchaseTest : public ShopTest
{
protected:
    // Brings up the place where the product is sold: the home button for the piggy bank, the shop
    // for the rest. The state is saved before the button is pressed, so that a later Kill() falls
    // back to this arranged player and not to an earlier one.
    void OpenOfferOf(std::string_view productId)
    {
        StartAsCustomer();
        game().enablePiggyBank = true;
        config().piggyBankConfig->unlockLevel = 1;
        playerData().level = 3; // Starts at home, and has earned no chest.
        // All three fields get the same sum, and Owned() reads piggyBankCoin from among them.
        playerData().dataPiggyBank = {kBanked, kBanked, kBanked};
        ReturnHome();
        dataController().SaveData();
        Press(productId == PIGGY_BANK ? "piggyBankHomeButton" : "btnShopOff");
        Settle();
    }

    // Ends the run without the orderly Quit(), so only what has reached the disk counts. The
    // second of waiting gives a pending purchase time to be finished. Afterwards the goods must
    // match, nothing may be left to confirm, and no purchase popup may stand in the player's way.
    void ExpectAtNextStart(const Goods& goods)
    {
        Kill();
        Start();
        Wait(1.f);
        EXPECT_EQ(Owned(), goods);
        EXPECT_THAT(Store().Unconfirmed(), IsEmpty());
        EXPECT_FALSE(Sight::IsShown("PopUpPurchaseStatus"));
    }
};

// The parameter is a product id.
class EveryProductTest : public PurchaseTest, public testing::WithParamInterface<std::string_view>
{};

// Inherits the parameter but is a suite of its own, so the slower interruption tests run just for
// the products listed at its own instantiation.
class InterruptedPurchaseTest : public EveryProductTest
{};

// Names each case after the product's pack object, so a failure tells which product broke.
std::string NameOf(const testing::TestParamInfo<std::string_view>& info)
{
    return PackObjectName(info.param);
}

TEST_P(EveryProductTest, GrantsItsPayoutsOnceAndKeepsThem)
{
    OpenOfferOf(GetParam());
    // With boosters switched off their payouts are not granted, and the expectation from After()
    // would be wrong for packs that hold them.
    ASSERT_TRUE(game().isHaveBooster);
    const Goods expected = After(GetParam(), Owned());
    // Guards against an empty proof: a product that changes nothing would pass the comparison
    // below without being granted.
    ASSERT_NE(expected, Owned());

    Buy(GetParam());
    EXPECT_EQ(Owned(), expected);
    // One purchase must be counted once under the product's own event and once under each general
    // one. A second grant would show here even if the goods happened to match.
    EXPECT_EQ(services().GetEventCount(IAPUtilities::AdjustEventDictionary().at(GetParam())), 1);
    for (const char* event : {"buy_IAP_package", "iap_debug_open", "iap_debug_success_1", "iap_debug_success_2"})
        EXPECT_EQ(services().GetEventCount(event), 1) << event;
    EXPECT_THAT(Store().Unconfirmed(), IsEmpty());
    ExpectAtNextStart(expected);
}

INSTANTIATE_TEST_SUITE_P(Consumable, EveryProductTest, testing::ValuesIn(ConsumableIDs), NameOf);
INSTANTIATE_TEST_SUITE_P(Once, EveryProductTest, testing::Values(STARTER_PACK, NO_ADS, NO_ADS_BUNDLE), NameOf);

// A copy of the data folder is what a kill at that moment would leave.
TEST_P(InterruptedPurchaseTest, LeavesTheGoodsExactlyOnceWhereverTheGameDies)
{
    OpenOfferOf(GetParam());
    const Goods expected = After(GetParam(), Owned());
    Order(GetParam());
    // The delays pull payment, grant and confirmation apart, so that the states between them last
    // long enough to be observed and copied.
    Store().pay.delay = Store().confirm.delay = 0.05;
    Tap("btnStoreBuy");

    const TemporaryFolder copies;
    std::vector<fs::path> remains;
    // Folders are named by their position, 0, 1, 2 and so on. The size is read before the new path
    // is appended, so the first copy is 0, and that number appears in the trace of a failure.
    const auto copy = [&] {
        remains.push_back(copies.path() / std::to_string(remains.size()));
        fs::copy(options.dataFolder, remains.back(), fs::copy_options::recursive);
    };
    {
        // Whoever hears of the purchase may save, or flush the store, for reasons of their own.
        const GrantWitness witness([&] {
            // Saving before the copy is the harsher case. If goods were on disk at this point
            // without a record that the purchase had been granted, the next start would grant them
            // again.
            dataController().SaveData();
            services().SaveData();
            copy();
        });
        // The first copy holds the purchase before anything is granted, and the check below makes
        // sure that it really is that early. Restarting from it must still deliver the goods.
        copy();
        ASSERT_NE(Owned(), expected);
        WaitUntil([&] { return Owned() == expected; }, "the goods");
        // The goods are there while the store still waits for its confirmation. Confirming first
        // would lose the purchase if the game died in between.
        ASSERT_EQ(Store().Unconfirmed().size(), 1u);
        copy();
        WaitUntil([] { return Store().Unconfirmed().empty(); }, "the confirmation");
    }

    // Each copy is started twice. The first start may have to finish the purchase, and the second
    // shows that finishing it was recorded and is not repeated.
    for (const fs::path& folder : remains)
    {
        SCOPED_TRACE("step " + folder.filename().string());
        options.dataFolder = folder;
        ExpectAtNextStart(expected);
        ExpectAtNextStart(expected);
    }
    // The last run still uses a folder inside copies, so it is ended before copies goes out of
    // scope.
    Kill();
}

TEST_P(InterruptedPurchaseTest, LeavesTheGoodsExactlyOnceWhenEveryListenerFails)
{
    OpenOfferOf(GetParam());
    const Goods expected = After(GetParam(), Owned());
    Order(GetParam());
    {
        // Each announcement now throws. The exceptions must end up in the log, while grant, save
        // and confirmation go on as if nobody had listened.
        const GrantWitness witness([] { throw std::runtime_error("A broken counter"); });
        Tap("btnStoreBuy");
        Wait(0.1f);
    }
    EXPECT_THAT(TakeLog(Log::Level::Exception), Not(IsEmpty()));
    EXPECT_EQ(Owned(), expected);
    EXPECT_THAT(Store().Unconfirmed(), IsEmpty());
    Quit();
    ExpectAtNextStart(expected);
}

INSTANTIATE_TEST_SUITE_P(EachKind, InterruptedPurchaseTest,
                         testing::Values(GOLD_1, STARTER_PACK, NO_ADS, NO_ADS_BUNDLE, PIGGY_BANK), NameOf);

TEST_F(PurchaseTest, IsNotConfirmedWhileTheSaveFails)
{
    OpenOfferOf(GOLD_2);
    const Goods expected = After(GOLD_2, Owned());
    // A folder with something in it takes the name of the temporary file, so the game cannot write
    // its save there. The purchase must then stay unconfirmed, because the goods exist only in
    // memory.
    const fs::path obstacle = options.dataFolder / "prefs.json.tmp" / "obstacle";
    fs::create_directories(obstacle);

    Buy(GOLD_2);
    EXPECT_EQ(Store().Unconfirmed().size(), 1u);
    // With the way clear again, the next start gets the purchase from the store once more and
    // grants it, since the killed run had saved nothing of it.
    fs::remove_all(obstacle.parent_path());
    ExpectAtNextStart(expected);
}

TEST_F(PurchaseTest, IsNotGrantedAgainWhileTheStoreCannotWriteItsBooks)
{
    OpenOfferOf(GOLD_1);
    const Goods expected = After(GOLD_1, Owned());
    // The same obstacle as for the save, but in the store's folder: the game can record the grant
    // while the store cannot record the confirmation.
    const fs::path obstacle = options.dataFolder / "store" / "transactions.txt.tmp" / "obstacle";
    // Leaves time to put the obstacle in place after the tap and before the payment is answered.
    Store().pay.delay = 0.1;
    Order(GOLD_1);
    Tap("btnStoreBuy");
    fs::create_directories(obstacle);
    ExpectNotice("successNotice");

    // A new order for the same product fails while the first is stuck. The expectation still holds
    // a single grant, so neither this order nor the restart may add another.
    Order(GOLD_1);
    Tap("btnStoreBuy");
    ExpectNotice("failureNotice");
    Restart();
    Wait(1.f);
    EXPECT_EQ(Store().Unconfirmed().size(), 1u);
    fs::remove_all(obstacle.parent_path());
    ExpectAtNextStart(expected);
}

TEST_F(PurchaseTest, IsNotGrantedAgainWhenTheStoreFallsBackOnOlderBooks)
{
    OpenOfferOf(GOLD_1);
    const Goods expected = After(GOLD_1, Owned());
    Buy(GOLD_1);
    ExpectAtNextStart(expected);
    Quit();
    // Overwrites the store's main record after the purchase was confirmed. Whatever the store then
    // offers again, the game's own save must recognise it as granted.
    Platform::WritePrivateFile(options.dataFolder / "store" / "transactions.txt", "damaged");
    ExpectAtNextStart(expected);
}

TEST_F(PurchaseTest, ARunInTheEditorDoesNotTakeTheDevicesInterruptedPurchase)
{
    OpenOfferOf(GOLD_1);
    const Goods expected = After(GOLD_1, Owned());
    // The store takes the order and gives no answer, so the purchase is still open when the run is
    // killed.
    Store().pay.outcome = Outcome::StaySilent;
    Order(GOLD_1);
    Tap("btnStoreBuy");
    Kill();

    // The editor run uses the same data folder in between. If it took or finished the open
    // purchase, the phone run after it would come up short.
    options.profile = Platform::Profile::Editor;
    Start();
    Wait(1.f);
    options.profile = Platform::Profile::Phone;
    ExpectAtNextStart(expected);
}

TEST_F(PurchaseTest, TwoOfOneProductThatTheStoreNeverAnsweredBothArrive)
{
    OpenOfferOf(GOLD_1);
    // Two grants are expected, one applied on top of the other: two purchases of one product must
    // not be mistaken for a repeat of the same one.
    const Goods expected = After(GOLD_1, After(GOLD_1, Owned()));
    Store().pay.outcome = Outcome::StaySilent;
    for (int order = 0; order < 2; ++order)
    {
        Order(GOLD_1);
        Tap("btnStoreBuy");
        // The unanswered order leaves its screens open, so they are cleared away before the shop
        // can be opened again.
        ui().HideAllScreens();
        ReturnHome();
        Press("btnShopOff");
    }
    ExpectAtNextStart(expected);
}

TEST_F(PurchaseTest, CancelledOrFailedGrantsNothingAndFreesTheScreen)
{
    OpenOfferOf(STARTER_PACK);
    const Goods before = Owned();
    Store().pay.outcome = Outcome::Fail;
    // Both ways to fail are tried: the player cancels, or agrees and the payment fails because of
    // the outcome set above. Each counts as one iap_debug_fail, hence 2 below.
    for (const char* answer : {"btnStoreCancel", "btnStoreBuy"})
    {
        Order(STARTER_PACK);
        EXPECT_THAT(Sight::Texts(), Contains(testing::HasSubstr("no money is charged")));
        Tap(answer);
        ExpectNotice("failureNotice");
        EXPECT_THAT(Sight::Screens(), ElementsAre("ScreenHome"));
    }
    EXPECT_EQ(services().GetEventCount("iap_debug_fail"), 2);
    EXPECT_THAT(reported, IsSupersetOf({"bundle_1", "shop_home"}));
    EXPECT_EQ(Owned(), before);
    ExpectAtNextStart(before);
}

TEST_F(PurchaseTest, WithNoStoreShowsDollarsAndFailsUntilItConnects)
{
    OpenOfferOf(STARTER_PACK);
    Quit();
    // The outcome is handed to Start() so that it is in force when the game first connects to the
    // store, and not after.
    Start([] { Store().connect.outcome = Outcome::Fail; });
    Until("ScreenHome");
    ui().ClearQueuePopup();
    ui().HideAllScreens();
    ui().ScreenHome().SetActive(true);
    Press("btnShopOff");
    Settle();
    EXPECT_THAT(Sight::Texts("pack_bundle_1"), Contains("$1.99"));

    Store().connect.outcome = Outcome::Succeed;
    Store().currency = {"EUR", "€", 2};
    Tap("pack_bundle_1");
    // The first tap still fails, but it makes the store connect, and the price changes to the
    // store's own: 1.99 dollars at a rate of 2 give 3.98 euros. The next order succeeds.
    ExpectNotice("failureNotice");
    EXPECT_THAT(Sight::Texts("pack_bundle_1"), Contains("€3.98"));
    Buy(STARTER_PACK);
}

TEST_F(PurchaseTest, BoostersAreNeitherShownNorGrantedWhileSwitchedOff)
{
    StartAsCustomer();
    game().isHaveBooster = false;
    Goods expected = After(STARTER_PACK, Owned());
    // After() counts all payouts of the pack, so the two boosters are put back to what the player
    // has now.
    for (const char* booster : {"bonus_exp", "bonus_time"})
        expected[booster] = Owned().at(booster);

    Press("btnShopOff");
    Settle();
    EXPECT_EQ(Sight::Find("pack_bundle_1/item").size(), 5u);
    Buy(STARTER_PACK);
    EXPECT_EQ(Owned(), expected);
}

} // namespace
} // namespace Vexlo
