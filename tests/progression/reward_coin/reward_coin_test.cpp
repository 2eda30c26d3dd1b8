/*
 * Tests the shop card that gives coins for watching an ad, with its cooldown and daily limit. The
 * fixture writes the offer into the remote config, opens the shop and claims, while the clock is
 * moved by hand to cross the end of a cooldown or of a day. Most claims skip the ad, and one test
 * turns ads back on to see which of them pay.
 */
#include "progression/shop/shop_test.h"

#include "core/services/service_data.h"
#include "progression/reward_coin/reward_coin_controller.h"
#include "support/harness/interruptions.h"

namespace Vexlo
{
namespace
{

class RewardCoinTest : public ShopTest
{
protected:
    // By default a claim gives 50 coins, twice a day, 30 minutes apart. Rewards come without ads
    // here, so a test that wants ads must switch them on after this call.
    void OpenShop(const RewardCoinConfig& offer = {{}, true, 50, 2, 30.f})
    {
        game().remoteConfigGameData.rewardCoinConfig = offer;
        services().serviceData().isNoAdsReward = true;
        ReturnHome();
        Tap("btnShopOff");
        Settle();
    }

    // The offer has to be set again, since the new run does not keep the one given to the old.
    void KillAndReturn(double minutesLater)
    {
        Kill();
        MoveClock(minutesLater);
        StartAtHome();
        OpenShop();
    }

    void Claim()
    {
        Tap("btnClaimAds");
        Settle();
    }

    // Checks on every call that the shop's notification agrees with the button.
    static bool CanClaim()
    {
        const bool canPress = Sight::FindControl("btnClaimAds") != nullptr;
        EXPECT_EQ(Sight::IsShown("shopNotification"), canPress);
        return canPress;
    }
};

TEST_F(RewardCoinTest, KeepsItsCooldownAndDailyLimitAcrossRestarts)
{
    StartAsCustomer();
    OpenShop();
    EXPECT_THAT(Sight::Texts("rewardCoinUI"), IsSupersetOf({"50", "FREE 2/2"}));
    Claim();
    EXPECT_THAT(reported, Contains("reward_shop_coin"));
    EXPECT_THAT(Sight::Texts("rewardCoinUI"), Contains("Available in \n 00:29:59"));

    // After 29 of the 30 minutes the claim is still shut, and one more opens it.
    KillAndReturn(29);
    EXPECT_FALSE(CanClaim());
    MoveClock(1);
    Settle();
    EXPECT_TRUE(CanClaim());
    EXPECT_THAT(Sight::Texts("rewardCoinUI"), Contains("FREE 1/2"));
    Claim();
    EXPECT_FALSE(Sight::IsShown("rewardCoinUI"));

    // Two hours are well past the cooldown, so what holds the card back now is the daily limit.
    // Both claims together made 100 gold.
    KillAndReturn(120);
    EXPECT_FALSE(CanClaim());
    EXPECT_EQ(playerData().Gold(), 100);
    KillAndReturn(24 * 60);
    EXPECT_THAT(Sight::Texts("rewardCoinUI"), Contains("FREE 2/2"));
}

TEST_F(RewardCoinTest, MidnightEndsTheCooldownAndBringsTheCardBack)
{
    // The second claim falls at 23:50 and its cooldown would last until 00:20, but the day changes
    // ten minutes after it.
    options.now = Platform::DateTime::FromParts(2026, 1, 5, 23, 15);
    StartAsCustomer();
    OpenShop();
    Claim();
    MoveClock(35);
    Settle();
    Claim();
    EXPECT_FALSE(CanClaim());

    MoveClock(10);
    Settle();
    EXPECT_TRUE(CanClaim());
    EXPECT_THAT(Sight::Texts("rewardCoinUI"), Contains("FREE 2/2"));
}

TEST_F(RewardCoinTest, OnlyAnAdWatchedToItsEndPays)
{
    StartAsCustomer();
    OpenShop();
    services().serviceData().isNoAdsReward = false;
    const auto startAd = [this] {
        WaitUntil([] { return services().IsRewardLoaded(); }, "an ad");
        Tap("btnClaimAds");
        Until("RewardedAd");
    };

    startAd();
    Press("btnCloseAd");
    Settle();
    // An ad closed early costs the player nothing: no coins, and no cooldown either.
    EXPECT_EQ(playerData().Gold(), 0);
    EXPECT_TRUE(CanClaim());

    startAd();
    SitOutAd(*this);
    Settle();
    EXPECT_EQ(playerData().Gold(), 50);
    EXPECT_FALSE(CanClaim());
}

TEST_F(RewardCoinTest, IsNotOfferedWhileAnyOfItsNumbersIsZero)
{
    StartAsCustomer();
    // Each offer has one zero, in turn the coins, the daily count and the cooldown.
    for (const RewardCoinConfig& offer :
         {RewardCoinConfig{{}, true, 0, 2, 1.f}, {{}, true, 5, 0, 1.f}, {{}, true, 5, 2, 0.f}})
    {
        OpenShop(offer);
        MoveClock(24 * 60);
        Settle();
        EXPECT_FALSE(Sight::IsShown("rewardCoinUI"));
    }
}

} // namespace
} // namespace Vexlo
