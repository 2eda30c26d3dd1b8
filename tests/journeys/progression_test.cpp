/*
 * Has the bot win levels 1 to 24 and keeps a ledger, `due`, of what the player should then own.
 * The ledger starts from the stocks held after loading, grows with each win screen and each
 * claimed daily card, and takes in the reached chest and hunt tiers in one pass at the end.
 * `kGoods` translates the names used by the different reward sources into one ledger key. A second
 * test plays nothing: it compares the unlock levels in the configuration with each other and with
 * the type of the level they fall on.
 */
#include "core/config/game_config.h"
#include "core/player/player_secret.h"
#include "gameplay/config/game_play_config.h"
#include "gameplay/flow/game_play_group.h"
#include "progression/booster/booster_config.h"
#include "progression/daily_reward/daily_reward_config.h"
#include "progression/daily_reward/daily_reward_save_data.h"
#include "progression/level_chest/level_progress_data.h"
#include "progression/piggy_bank/piggy_bank_config.h"
#include "progression/pouch/magic_pouch_config.h"
#include "progression/pouch/magic_pouch_controller.h"
#include "progression/rewards/chest_tiers.h"
#include "progression/star_chest/star_progress_data.h"
#include "progression/treasure_hunt/treasure_hunt_progress_config.h"
#include "progression/treasure_hunt/treasure_hunt_progress_data.h"
#include "support/fixtures/game_test.h"
#include "support/harness/bot/autoplay.h"
#include "support/harness/interruptions.h"
#include "ui/lives/pop_up_refill_lives.h"

#include <set>

namespace Vexlo
{
namespace
{

// One thing that a player can own, under the names that each source of rewards has for it.
struct Good
{
    // Doubles as the key under which `due` books this good.
    RewardTypes onCards;
    RewardId inChests;
    HelperId helper = HelperId::None;
    BoosterId booster = BoosterId::None;

    int Owned() const
    {
        // A helper is looked up first, then a booster. The gold row names neither, so it falls
        // through to the purse.
        if (helper != HelperId::None)
            return playerData().helperData->GetPool(helper);
        return booster != BoosterId::None ? BoosterData::Find(booster)->number : playerData().Gold();
    }
};

const Good kGoods[] = {
    {RewardTypes::Gold, RewardId::Gold},
    {RewardTypes::ScaleUp, RewardId::HelperExpand, HelperId::ScaleUp},
    {RewardTypes::Magnet, RewardId::HelperMagnet, HelperId::Magnet},
    {RewardTypes::Compass, RewardId::HelperCompass, HelperId::Compass},
    {RewardTypes::FrozenTime, RewardId::HelperFreeze, HelperId::FrozenTime},
    {RewardTypes::BonusTime, RewardId::TimerBooster, HelperId::None, BoosterId::BonusTime},
    {RewardTypes::BonusExp, RewardId::LightningBooster, HelperId::None, BoosterId::BonusExp},
};

class ProgressionJourney : public GameTest
{
protected:
    // Books the claimed cards from the saved list once the popup is closed; unclaimed ones add
    // zero. The whole list is summed on each call, so a card claimed on an earlier visit and still
    // listed would be counted twice.
    void OpenDailyCard()
    {
        Press("btnDailyReward");
        Press("btnCard");
        Press("btnClaimNoAds");
        Press("PopupDailyReward/btnClose");
        for (const DailyRewardSave& card : dailyRewardData().listRewardSaves)
            due[card.reward.rewardType] += card.isClaimed ? card.reward.amount : 0;
    }

    // The assertion leaves only this method, so the caller has to wrap the call in
    // ASSERT_NO_FATAL_FAILURE to stop the journey after a loss.
    void WinAndLeave()
    {
        ASSERT_TRUE(Autoplay(*this));
        Until("ScreenLevelWin/btnNext");
        // Read before the tap below, which leaves the screen. Each text that is found counts, and
        // std::stoi throws if one doesn't start with a number.
        for (const std::string& coins : Sight::Texts("ScreenLevelWin/txtCoin"))
            due[RewardTypes::Gold] += std::stoi(coins);
        Tap("ScreenLevelWin/btnNext");
        Wait(0.5f);
        SitOutAd(*this);
        WaitUntil([] { return !Sight::IsShown("ScreenLevelWin"); }, "the way out of the win screen");
    }

    // Matches by the chest name and books under the card name: a HelperExpand reward with a result
    // of 2 adds 2 to `due[ScaleUp]`. Rewards that aren't of type Number are passed over.
    void AddTier(const RewardProgressModel& tier)
    {
        for (const RewardModel& reward : tier.rewardModels)
            for (const Good& good : kGoods)
                if (reward.rewardId == good.inChests && reward.rewardType == RewardType::Number)
                    due[good.onCards] += static_cast<int>(reward.result);
    }

    // A progress index is the number of tiers already reached, so an index of 3 books tiers 0, 1
    // and 2. Call it once, after the last reward has been collected, or tiers are booked twice.
    void AddReachedTiers()
    {
        for (int tier = 0; tier < Pool::Get<LevelProgressData>().progressIndex; ++tier)
            AddTier(config().levelProgressRewardConfig->GetProgressModel(tier));
        for (int tier = 0; tier < Pool::Get<StarProgressData>().progressIndex; ++tier)
            AddTier(config().starProgressRewardConfig->GetProgressModel(tier));
        for (int tier = 0; tier < Pool::Get<TreasureHuntProgressData>().currentProgressIndex; ++tier)
            AddTier(config().treasureHuntProgressConfig->rewardProgressModels.at(tier));
    }

    // A good without an entry counts from zero, as operator[] creates it.
    std::map<RewardTypes, int> due;
    // Names of what came up on the way to the quiet home screen, without repeats.
    std::set<std::string> met;
};

TEST_F(ProgressionJourney, ThreeDaysOfPlayMeetEveryFeatureAndTheStocksAddUp)
{
    options.fps = 30;
    options.presetsConsent = false;
    Start();
    GetPastLoading(*this);
    // The opening stock has to be taken before the first win. With 3 magnets at the start the
    // entry begins at 2, which allows for the one that gets used; gold has nothing taken off.
    for (const Good& good : kGoods)
        due[good.onCards] = good.Owned() - (good.onCards == RewardTypes::Gold ? 0 : 1); // A tutorial uses one.

    for (int level = 1; level < 25; ++level)
    {
        SCOPED_TRACE(level);
        // Shows that the win before this one moved the player on by exactly one level.
        ASSERT_EQ(playerData().level, level);
        // These two restarts split the journey into three days: levels 1 to 8, 9 to 16 and 17 to
        // 24.
        if (level == 9 || level == 17)
            Restart(24 * 60);
        // Levels 1 and 2 are played without a visit to the home screen in between.
        if (level > 2)
        {
            met.merge(ReachQuietHome(*this));
            if (dailyRewardData().canOpenReward)
                OpenDailyCard();
            Press("TabHome/btnPlay");
        }
        ASSERT_NO_FATAL_FAILURE(WinAndLeave());
    }
    // One more visit home lets the rewards of level 24 come up. The restart after it means that
    // the comparison below is made with what was saved.
    met.merge(ReachQuietHome(*this));
    Restart();

    AddReachedTiers();
    for (const Good& good : kGoods)
        EXPECT_EQ(good.Owned(), due[good.onCards]) << static_cast<int>(good.onCards);
    EXPECT_THAT(met, testing::IsSupersetOf({"PopupClaimRewards", "PopupRewardTreasureHunt", "PopupPiggyBank"}));
    EXPECT_TRUE(playerData().showMagicPouchTutorial);
    EXPECT_EQ(magicPouchController().WinStreakData().countLevelWin, 6); // From 18 on, without the coin level.

    // Without paying, ten levels earn a revive or a refill, but not both.
    const int revive = config().gamePlayConfig->baseNumberCoinForRevive;
    // Scales the gold after 24 levels to ten: 1200 would give 500. Multiplying before the integer
    // division loses less to rounding. The result has to reach the price of a revive and stay
    // below that of a revive and a refill together.
    EXPECT_THAT(playerData().Gold() * 10 / 24,
                testing::AllOf(testing::Ge(revive), testing::Lt(revive + PopUpRefillLives::kRefillPrice)));
}

TEST_F(ProgressionJourney, EachNewThingHasANormalLevelToItselfAmongTheFirstTwenty)
{
    Start();
    // The first chest tier has no unlock level of its own, so the progress it asks for stands in
    // the list as a level.
    std::vector<int> levels{config().dailyRewardConfig->levelUnlock, config().treasureHuntProgressConfig->unlockLevel,
                            config().piggyBankConfig->unlockLevel, config().magicPouchConfig->levelUnlock,
                            config().levelProgressRewardConfig->GetProgressModel(0).progress};
    for (const auto& helper : config().gamePlayConfig->helperConfigs)
        levels.push_back(helper.unlockLevel);
    for (const BoosterConfigModel& booster : config().boosterConfig->configModels)
        levels.push_back(booster.unlockLevel);

    for (const int level : levels)
    {
        SCOPED_TRACE(level);
        EXPECT_LE(level, 20);
        // Each level is counted in the full list, itself included, so a count of 2 means that two
        // features arrive together.
        EXPECT_EQ(std::ranges::count(levels, level), 1);
        // The assignment hands the same number to the player data and to the game, so that the two
        // agree when the type is asked for.
        gamePlay().SetNewLevel(playerData().level = level);
        EXPECT_EQ(gamePlay().GetCurrentLevelType(), LevelType::Normal);
    }
}

} // namespace

} // namespace Vexlo
