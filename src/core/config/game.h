#pragma once

#include "core/registry/accessors.h"
#include "platform/date_time.h"
#include "progression/reward_coin/reward_coin_config.h"

namespace Vexlo
{

struct ReviveConfig
{
    bool enablePlayOnBomb = false; // A rewarded ad may undo a bomb.
    int timeTimeUpRevive = 0;      // Seconds that a rewarded ad adds after a time-out; 0 withdraws the offer.
    RECORD(ReviveConfig, enablePlayOnBomb, timeTimeUpRevive)
};

// What the remote configuration offers for rewarded ads.
struct RemoteConfigGameData : IData
{
    int lifeFromReward = 0; // Lives for one ad; 0 withdraws the offer.
    ReviveConfig reviveConfig;
    bool enableBuyPowerUpByAd = false;
    RewardCoinConfig rewardCoinConfig;
    RECORD(RemoteConfigGameData, lifeFromReward, reviveConfig, enableBuyPowerUpByAd, rewardCoinConfig)
};

// The switches and remote values of this run. Never saved: the A/B tests replace it with a fresh one at start,
// so reach it through `game()` instead of keeping it.
struct Game : IData
{
    bool isDebugReset = false; // The testers have wiped the store; no save may write it again.
    int emptyData = 0;
    int abVersion = 0;
    bool levelCreative = false;
    bool isHaveBooster = false;
    bool enableSound = false;
    bool enableVibration = false;
    bool enableDaily = false;
    bool enableLevelProgress = false; // The star chest and the level chest.
    bool enableTreasureHunt = false;
    bool enableRewardForDaily = false; // The daily reward offers its rewarded ads.
    bool isImmortal = false;           // A swallowed bomb does not end the level.
    bool isUsingGroundExtend = false;  // One plate takes the place of the ground tiles.
    int itemVersion = 0;               // Anything but 0 picks the reskinned items.
    int levelVersion = 0;
    bool isFTUELevelAB = false;
    float timeDelayFullAds = 0.f; // The least seconds between two interstitials.
    RemoteConfigGameData remoteConfigGameData;
    Platform::DateTime timeStartLevel;
    Platform::DateTime timeEndLevel;
    bool enablePiggyBank = false;
    RECORD(Game, isDebugReset, emptyData, abVersion, levelCreative, isHaveBooster, enableSound, enableVibration,
           enableDaily, enableLevelProgress, enableTreasureHunt, enableRewardForDaily, isImmortal, isUsingGroundExtend,
           itemVersion, levelVersion, isFTUELevelAB, timeDelayFullAds, remoteConfigGameData, timeStartLevel,
           timeEndLevel, enablePiggyBank)

    // The player is far enough in to be shown interstitials after a level.
    bool ShowFullAdsCondition() const;
    // Whole seconds that the last level took.
    int TimeFinishLevel() const;

    void SetTimeStartLevel();
    void SetTimeEndLevel();
};

} // namespace Vexlo
