/*
 * Plays through the places where the shop and its offers appear: the lose screen, the helper and
 * life refill popups, the popups queued at home and the test screen. The screen tests buy with the
 * helpers of ShopTest and then check three things: which placement was reported, which screens are
 * left, and whether the player can go on. The last two tests leave the screens aside and check the
 * catalogue, the price tiers and the price texts.
 */
#include "progression/shop/shop_test.h"

#include "core/services/interfaces/purchase_service.h"
#include "progression/shop/apple_price_tiers.h"
#include "progression/shop/iap_utilities.h"
#include "progression/shop/offer_popups.h"
#include "support/harness/bot/autoplay.h"
#include "tools/shop_test/screen_shop_test.h"
#include "ui/rating/popup_rating.h"

namespace Vexlo
{
namespace
{

using namespace IAPConsumableID;
using namespace IAPNonConsumableID;

// Follows one player through two purchases on the lose screen, first in the shop that opens on top
// and then in the strip of the screen itself.
TEST_F(ShopTest, TheLoseScreenSendsAPoorPlayerToTheShopAndBack)
{
    StartInLevel();
    // Without a starter pack the strip offers one, and without gold the play-on button has to lead
    // to the shop.
    playerData().ownedStarterPack = 0;
    playerData().SetGold(0);
    Lose(LoseReason::TimeUp);
    EXPECT_TRUE(Sight::FindControl("iapShopScroll/pack_bundle_1"));
    Until("BannerAd");
    Tap("btnPlayOn");
    Settle();
    EXPECT_FALSE(Sight::IsShown("BannerAd"));

    // The strip behind holds the same pack: it must neither report the sale nor offer it again.
    Buy(STARTER_PACK);
    EXPECT_THAT(reported, Contains("end_game_shop"));
    // Two packs for one product are alive at this point, and a single count shows that just one of
    // them handled the sale.
    EXPECT_EQ(services().GetEventCount("buy_IAP_package"), 1);
    Press("PopUpIAP/btnClose");
    Settle();
    EXPECT_FALSE(Sight::IsShown("pack_bundle_1"));
    EXPECT_TRUE(Sight::IsShown("BannerAd"));

    // The same buying steps now reach the strip, since the shop is closed, and the placement
    // changes to end_game_offer. The gold from this purchase lets the play-on button revive the
    // player at last.
    Buy(SMALL_PACK);
    EXPECT_THAT(reported, Contains("end_game_offer"));
    Tap("btnPlayOn");
    WaitUntil(IsPlaying, "the revive");
}

TEST_F(ShopTest, TheLevelStaysPausedWhileCoinsAreBoughtForAHelper)
{
    StartInLevel();
    playerData().SetGold(0);
    playerData().helperData->numberMagnet = 0;
    // A finished tutorial keeps the magnet's introduction from getting in the way of the refill
    // popup.
    playerData().helperData->isCompleteMagnetTutorial = true;
    StartLevel(*this, 21);
    Drag({30, 0}, 0.2f);
    Press("magnetHelper");
    Settle();
    // Taken once the popup is open and compared for exact equality after the purchase. A single
    // frame of running time would break it, so the level must stay paused through popup, shop and
    // payment.
    const float secondsLeft = SecondsLeft();
    Press("PopupHelper/btnBuyRA");
    Settle();
    Buy(GOLD_1);
    Press("PopUpIAP/btnClose");
    Settle();
    EXPECT_THAT(reported, Contains("helper_refill_shop"));
    EXPECT_EQ(SecondsLeft(), secondsLeft);

    Tap("PopupHelper/btnBuyRA");
    WaitUntil(IsPlaying, "the level to go on");
    EXPECT_GT(playerData().helperData->numberMagnet, 0);
}

TEST_F(ShopTest, TheRefillPopupSellsLivesAndLeadsToTheShop)
{
    StartAsCustomer();
    playerData().SetLivesToPlay(0);
    // The next free life is an hour away, so none can arrive during the test and open the level
    // without a purchase.
    playerData().nextClaimedFreeLifeTime = options.now.AddHours(1).ticks();
    Press("btnPlay");
    Settle();
    Tap("btnRefillLives");
    Settle();
    // A cancelled order inside the shop must leave the way back to the refill popup open, where
    // the life pack is then bought.
    Order(GOLD_1);
    Tap("btnStoreCancel");
    ExpectNotice("failureNotice");
    Press("PopUpIAP/btnClose");
    Settle();
    Buy(LIFE_PACK);
    EXPECT_THAT(reported, IsSupersetOf({"life_refill_shop", "life_refill"}));
    Tap("btnPlay");
    Until("ScreenInGame");
}

TEST_F(ShopTest, BuyingTheOffersLetsTheQueueGoOnAndTakesThemOutOfTheShop)
{
    StartAsCustomer();
    playerData().level = 6;
    playerData().isAutoShowFirstTime = true;
    // Zero makes the no-ads popup due at once.
    ui().PopUpNoAds().nextShowTime = 0;
    ReturnHome();
    ui().EnqueuePopup(ui().PopupRating());

    Buy(NO_ADS_BUNDLE);
    // Buying is not the same as closing: the waiting time that a closed offer gets must not be set
    // here. The promotion that was next in the queue takes its place.
    EXPECT_EQ(ui().PopUpNoAds().nextShowTime, 0);
    EXPECT_THAT(Sight::Screens(), testing::UnorderedElementsAre("ScreenHome", "PopupPromotion"));
    Buy(STARTER_PACK);
    EXPECT_THAT(Sight::Screens(), testing::UnorderedElementsAre("ScreenHome", "PopupRating"));
    EXPECT_THAT(reported, IsSupersetOf({"no_ads_promotion", "home"}));

    Press("PopupRating/btnClose");
    Settle();
    EXPECT_FALSE(Sight::IsShown("btnRemoveAds") || Sight::IsShown("btnStarterPackGift"));
    Press("btnShopOff");
    Settle();
    EXPECT_TRUE(Sight::IsShown("pack_life_pack"));
    // Owning the bundle removes the plain no-ads product as well, though it was not bought itself.
    for (std::string_view sold : {STARTER_PACK, NO_ADS, NO_ADS_BUNDLE})
        EXPECT_FALSE(Sight::IsShown(PackObjectName(sold))) << sold;
}

TEST_F(ShopTest, ClosedOffersStayAwayForSevenMinutesAndForTheRun)
{
    StartAsCustomer();
    playerData().level = 6;
    playerData().isAutoShowFirstTime = true;
    ui().PopUpNoAds().nextShowTime = 0;
    ReturnHome();
    Press("PopUpNoAds/btnClose");
    Press("PopupPromotion/btnClose");
    Settle();

    // Brackets the limit: at 6.8 minutes nothing may appear, and 0.2 later, at 7, the no-ads offer
    // is back. The promotion does not return, as it stays away for the rest of the run.
    MoveClock(6.8);
    ReturnHome();
    EXPECT_THAT(Sight::Screens(), ElementsAre("ScreenHome"));
    MoveClock(0.2);
    ReturnHome();
    Press("PopUpNoAds/btnClose");
    Settle();
    EXPECT_THAT(Sight::Screens(), ElementsAre("ScreenHome"));

    // Staying away concerns the automatic popups. The player can still open both offers from their
    // buttons.
    Tap("btnStarterPackGift");
    Press("PopupPromotion/btnClose");
    Press("btnRemoveAds");
    Until("PopUpNoAds");
}

TEST_F(ShopTest, TheTestScreenIsInTheEditorOnlyAndItsProductIsNotForSale)
{
    Start();
    EXPECT_FALSE(Pool::Find<ScreenShopTest>());
    Quit();
    options.profile = Platform::Profile::Editor;
    StartAtHome();
    ui().ShowScreen(Pool::Get<ScreenShopTest>());
    Press("btnTestPurchase");
    ExpectNotice("failureNotice");
}

TEST_F(ShopTest, TheCatalogueIsWholeAndLargerPacksAreBetterValue)
{
    Start();
    // Sizes are compared so that a product without an analytics event, or an event without a
    // product, is noticed.
    EXPECT_EQ(IapConfig::Shipped()->products.size(), IAPUtilities::AdjustEventDictionary().size());
    for (const ProductCatalogItem& product : IapConfig::Shipped()->products)
    {
        EXPECT_EQ(IAPUtilities::GetResources(product.id).size(), product.payouts.size()) << product.id;
        // One product has a price for each platform, as a tier number and as dollars, and the two
        // must agree.
        EXPECT_NEAR(ApplePriceTiers::ActualDollarsForAppleTier(product.applePriceTier), product.googlePrice, 1e-6);
    }

    // Divides the first payout by the price, so that payout has to be the coins.
    const auto coinsPerDollar = [](std::string_view id) {
        return static_cast<float>(IAPUtilities::GetResources(id).at(0).quantity) / IAPUtilities::GetProductPrice(id);
    };
    const std::span<const std::string_view> ids = ConsumableIDs;
    // Relies on the order of ConsumableIDs: the first five and the following six are two groups,
    // each listed from the poorest value to the best. An id inserted among them shifts the groups
    // and changes what is compared.
    EXPECT_TRUE(std::ranges::is_sorted(ids.subspan(0, 5), {}, coinsPerDollar));
    EXPECT_TRUE(std::ranges::is_sorted(ids.subspan(5, 6), {}, coinsPerDollar));
}

TEST(PricesTest, TiersAndPriceTexts)
{
    // Samples around the places where the step changes. Up to tier 49 a tier is one dollar, then
    // the steps grow, as from 55 at tier 51 to 100 at tier 60.
    const std::pair<int, int> tiers[]{{0, 0},    {49, 49},  {51, 55},  {60, 100}, {63, 125}, {64, 130},
                                      {69, 175}, {77, 250}, {81, 450}, {82, 500}, {87, 1000}};
    for (const auto& [tier, dollars] : tiers)
        EXPECT_EQ(ApplePriceTiers::RoundedDollars()[tier], dollars) << tier;
    EXPECT_EQ(ApplePriceTiers::Strings()[0], "Free");
    EXPECT_EQ(ApplePriceTiers::Strings()[1], "Tier 1 - USD 0.99");

    // With the last argument true, 4.05 is shortened to 4 while 4.99 keeps its cents. With false,
    // as checked below, 4.05 stays whole. Thousands are grouped, and 1234.5 is filled up to two
    // decimals.
    const std::pair<double, const char*> prices[]{{4.99, "4.99"}, {4.05, "4"}, {1000, "1,000"}, {1234.5, "1,234.50"}};
    for (const auto& [price, text] : prices)
        EXPECT_EQ(LocalizePriceInfo(price, "USD", "", true).LocalPrice, text);
    EXPECT_EQ(LocalizePriceInfo(4.05, "USD", "", false).LocalPrice, "4.05");
}

} // namespace
} // namespace Vexlo
