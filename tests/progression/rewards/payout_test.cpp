/*
 * Tests that rewards reach the player exactly once, whatever interrupts them, and land in the
 * right stock. Most tests fill tiers of the level chest, star chest and treasure hunt in the saved
 * records, let the home screen find them, and then kill, refresh or sweep away popups before the
 * claim. Each tier pays a different sum, so the gold at the end tells which were paid.
 */
#include "core/lifecycle/event_controller.h"
#include "progression/rewards/popup_claim_rewards.h"
#include "progression/rewards/progress_reward_helper.h"
#include "progression/rewards/progress_test.h"
#include "progression/rewards/reward_prefab.h"
#include "ui/home/tab_home.h"
#include "ui/rating/rating_config.h"

namespace Vexlo
{

namespace
{

class Payout : public ProgressTest
{
protected:
    // 1 from the level chest, 10 from the star chest and 100 from the treasure hunt.
    static constexpr int kOneTierOfEach = 111;

    // As a win does: the counts are saved, and the widgets have not looked yet.
    static void ReachOneTierOfEach()
    {
        // The level chest is filled exactly, while stars and hunt go one over their targets of 10
        // and 5. That 1 must be left over after the claim.
        playerData().level += 10;
        stars().currentProcess = 11;
        hunt().currentProcess = 6;
        dataController().SaveData();
    }

    // Kills the game that many frames after the home screen has opened, with a player who claims all he is offered.
    // Tells whether he had finished by then.
    bool KillAfter(int frames, bool savesAllTheTime)
    {
        // Puts everything back to the start, so that each round can be judged by itself. The last
        // level is set along with the level, or the chest would count the difference as progress.
        levels() = {.lastLevel = playerData().level = kLevel, .isInit = true};
        stars() = {};
        hunt().Reset();
        playerData().SetGold(0);
        // The widgets see the empty records first, so the tiers reached next are news to them.
        Refresh();
        ReachOneTierOfEach();
        Refresh();
        int claims = 0;
        for (int frame = 0; frame < frames; ++frame)
        {
            if (savesAllTheTime)
                EventController::RaiseEvent(EventList::SAVE_DATA);
            Frame();
            for (const char* name : {"btnTabToClaim", "PopupRewardTreasureHunt"})
                if (auto* button = dynamic_cast<Button*>(Sight::FindControl(name)))
                {
                    // Calls the handler directly, so that the claim uses up no frames and the kill
                    // comes at the exact frame asked for.
                    button->onClick();
                    ++claims;
                }
        }
        Kill();
        // One claim for each of the three features. Both chests use the same button name.
        return claims == 3;
    }
};

TEST_F(Payout, ReachedTierIsPaidOnceWheneverTheGameIsKilled)
{
    options.fps = 10; // The longest frame that the game takes at full speed.
    StartAtHome();
    for (bool savesAllTheTime : {false, true})
    {
        bool hadFinished = false;
        // Kills one frame later each round, up to the first round in which the player had claimed
        // everything, so each frame in between gets its turn.
        for (int frames = 0; !hadFinished; ++frames)
        {
            SCOPED_TRACE(fmt::format("killed after {} frames, saving: {}", frames, savesAllTheTime));
            // Ends the search if the claims never complete: 200 frames are 20 seconds at 10 frames
            // a second.
            ASSERT_LT(frames, 200);
            hadFinished = KillAfter(frames, savesAllTheTime);
            ComeBack();
            // Picks up whatever the kill left unclaimed. Paid before or after, the sum must be the
            // same.
            ClaimAll();
            ASSERT_EQ(Sight::Screens(), std::vector<std::string>{"ScreenHome"});
            ASSERT_EQ(Gold(), kOneTierOfEach);
            ASSERT_EQ(std::tuple(levels().progressIndex, stars().progressIndex, hunt().currentProgressIndex),
                      std::tuple(1, 1, 1));
            ASSERT_EQ(std::tuple(levels().currentProcess, stars().currentProcess, hunt().currentProcess),
                      std::tuple(0, 1, 1));
        }
    }
}

TEST_F(Payout, RefreshWhilePopupsWaitOverwritesNothing)
{
    StartAtHome();
    ReachOneTierOfEach();
    Kill();
    ComeBack();
    // Another level tier is filled while the popups for the first ones are waiting. It has to get
    // its own popup at the end, with the 2 coins of the second tier, and not replace the first.
    playerData().level += 10;
    ui().ScreenHome().tabHome->CheckStateFeatureButtons();

    EXPECT_EQ(ClaimAll(), (std::vector<std::string>{"PopupRewardTreasureHunt", "PopupClaimRewardsLevelChest",
                                                    "PopupClaimRewardsStarChest", "PopupClaimRewardsLevelChest"}));
    EXPECT_EQ(Gold(), kOneTierOfEach + 2);
}

TEST_F(Payout, EveryAutomaticPopupComesInItsTurn)
{
    StartAtHome();
    ReachOneTierOfEach();
    PlayerSecret& player = playerData();
    // Raises the level until the rating popup is due, then lifts what StartAtHome had set to keep
    // offers away.
    while (!config().ratingConfig->IsDue(player.level))
        ++player.level;
    player.hasRated = player.isNoAds = false;
    player.ownedStarterPack = 0;
    player.isAutoShowFirstTime = true;
    player.dataPiggyBank.piggyBankCoin = player.dataPiggyBank.piggyBankCoinTotal = 100'000;
    Quit();
    ComeBack();

    for (const char* way : {"PopupRewardTreasureHunt/btnClose", "PopupClaimRewardsLevelChest/btnTabToClaim",
                            "PopupClaimRewardsStarChest/btnTabToClaim", "PopUpNoAds/btnClose",
                            "PopupPromotion/btnClose", "PopupRating/btnNoThanks", "PopupPiggyBank/btnClose"})
    {
        Until(way);
        // Leaves time for a second popup to come up too early. Two screens are the home screen and
        // one popup.
        Wait(0.6f);
        EXPECT_EQ(Sight::Screens().size(), 2u) << way;
        Tap(way);
    }
    Wait(3.f);
    EXPECT_EQ(Sight::Screens(), std::vector<std::string>{"ScreenHome"});
}

TEST_F(Payout, PopupThatIsSweptAwayDoesNotShutItsChest)
{
    StartAtHome();
    // 21 stars fill two tiers, worth 10 + 20 coins, and leave 1.
    Cheat("Add Star", {"21"});
    Until("PopupClaimRewardsStarChest");
    // Showing home again sweeps the open popup away before it was claimed. Its coins must still
    // come.
    Refresh();
    ClaimAll();
    EXPECT_EQ(Gold(), 30);
    EXPECT_EQ(TextOf("starProgress"), "1/10");
}

TEST_F(Payout, EachRewardGoesToItsOwnStock)
{
    using enum RewardId;
    StartAtHome();
    PlayerSecret& player = playerData();
    player.helperData = PlayerHelperData();
    BoosterDataModel& timer = *player.boosterData->GetDataModelById(BoosterId::BonusTime);
    BoosterDataModel& lightning = *player.boosterData->GetDataModelById(BoosterId::BonusExp);
    timer.number = 0;
    // The expiry times below are compared exactly, so no frame may pass between this and the
    // payout.
    const Platform::DateTime now = Platform::Clock::Now();

    // Amounts are read by type: 2.9 gold becomes 2, timed lives count in minutes, and 1.5 minutes
    // of lightning are 90 seconds. The magnet goes to its stock even when marked as time.
    RewardPopup::HandleReward({{Gold, 2.9f},
                               {Live, 5},
                               {Live, 30, RewardType::Time},
                               {TimerBooster, 3},
                               {LightningBooster, 1.5f, RewardType::Time},
                               {HelperExpand, 1},
                               {HelperMagnet, 2, RewardType::Time},
                               {HelperCompass, 3},
                               {HelperFreeze, 4},
                               {None, 9}});

    const PlayerHelperData& stock = *player.helperData;
    EXPECT_EQ(player.Gold(), 2);
    EXPECT_EQ(player.infiniteLifeTime, now.AddMinutes(30).ticks());
    EXPECT_EQ(timer.number, 3);
    EXPECT_EQ(lightning.unlimitedExpiredTime, now.AddSeconds(90));
    EXPECT_EQ(std::tuple(stock.numberScaleUp, stock.numberMagnet, stock.numberCompass, stock.numberFrozenTime),
              std::tuple(1, 2, 3, 4));

    // Clears earlier warnings, so that the one counted below comes from the reward that finds no
    // booster to add to.
    TakeLog(Log::Level::Warning);
    // The two booster references above point into the old data and must not be used from here on.
    player.boosterData = BoosterData();
    ProgressRewardHelper::HandleReward({TimerBooster, 1});
    EXPECT_EQ(TakeLog(Log::Level::Warning).size(), 1u);
}

TEST_F(Payout, ClaimPopupShowsAnyNumberOfRewardsApart)
{
    StartAtHome();
    PopupClaimRewards& popup = *ui().PopupClaimRewardsLevelChest;
    // The counts go up and down on the same popup, so views from a longer list must not show up in
    // a shorter one. Zero rewards must still give a popup that can be closed.
    for (size_t count : {9, 1, 0, 3, 4, 2})
    {
        popup.Pay(std::vector(count, Coins(1.5f)), {});
        Until("btnTabToClaim");
        const auto views = popup.object().GetAllInChildren<RewardPrefab>();
        ASSERT_EQ(views.size(), count);
        for (size_t i = 0; i < count; ++i)
        {
            EXPECT_EQ(views[i]->txtNumber->text(), "x1.5");
            EXPECT_NEAR(views[i]->object().lossyScale().x, 1.f, 0.01f);
            // Compares each view with those before it, so every pair is checked once for overlap.
            for (size_t j = 0; j < i; ++j)
                EXPECT_GE(glm::distance(views[i]->object().position(), views[j]->object().position()),
                          RewardPrefab::kSmallSize);
        }
        Tap("btnTabToClaim");
    }
}

TEST_F(Payout, FeatureSwitchedOnLaterLoadsItsRecordThen)
{
    StartAtHome();
    stars().currentProcess = 7;
    Quit();
    Start();
    // A second controller is started by hand while the feature is off, so the switch alone decides
    // when it loads.
    auto& late = Scene::Create("late").Add<StarChestController>();
    game().enableLevelProgress = false;
    late.BehaviourStart();
    Frame();
    EXPECT_FALSE(late.starProgressData);

    game().enableLevelProgress = true;
    // No second start is needed: the next frame after switching on reads the 7 stars saved by the
    // earlier run.
    Frame();
    ASSERT_TRUE(late.starProgressData);
    EXPECT_EQ(late.starProgressData->currentProcess, 7);
}

} // namespace

} // namespace Vexlo
