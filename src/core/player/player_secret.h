#pragma once

#include "core/player/counts.h"
#include "core/player/player_currency_data.h"
#include "core/player/player_helper_data.h"
#include "core/registry/accessors.h"
#include "engine/base/checked_optional.h"
#include "progression/booster/booster_data.h"
#include "progression/piggy_bank/piggy_bank_save_data.h"

#include <map>

namespace Vexlo
{

// The player's progress and settings. The field names are the save format: never rename one.
// Times are ticks of the device's local clock. Whoever changes a field directly also notifies and asks for the save.
struct PlayerSecret : IData
{
    std::int64_t startTickPlayTime = 0; // The latest save.
    std::int64_t lastTickPlayTime = 0;  // The save before it.
    std::optional<std::string> lastVersion;
    int session = 0; // Starts of the application, this one included.
    bool isNoAds = false;
    int level = 1;
    int levelTracking = 1;                              // The level last started.
    int levelFirstTime = 0;                             // The level whose first play was last reported,
    int countPlayLevel = 0;                             // how often it has been played,
    int sessionStartLevel = 0;                          // and the session of its first play.
    std::map<std::string, std::string> dictUserVersion; // The A/B label for each version of the application.
    // These three are empty until their controllers have started; the boosters stay so while they are switched off.
    CheckedOptional<PlayerCurrencyData> currencyData;
    CheckedOptional<PlayerHelperData> helperData;
    CheckedOptional<BoosterData> boosterData;
    int livesToPlay = 5;
    std::int64_t nextClaimedFreeLifeTime = 0; // Means nothing while the lives are full.
    std::int64_t infiniteLifeTime = 0;        // The end of the window of infinite life.
    bool levelPending = false;                // A level was left unfinished; it costs a life at the next start.
    int ownedStarterPack = 0;
    std::vector<std::string> ownedNonConsumablePacks;
    bool musicOn = true;
    bool soundOn = true;
    bool vibrationOn = true;
    bool showMagicPouchTutorial = false; // Set once it has been shown.
    bool hasRated = false;
    int lastLevelShowRating = 0;
    PiggyBankSaveData dataPiggyBank;
    bool isAutoShowFirstTime = false; // The player has given a level up, so the home screen may offer its promotion.
    RECORD(PlayerSecret, startTickPlayTime, lastTickPlayTime, lastVersion, session, isNoAds, level, levelTracking,
           levelFirstTime, countPlayLevel, sessionStartLevel, dictUserVersion, currencyData, helperData, boosterData,
           livesToPlay, nextClaimedFreeLifeTime, infiniteLifeTime, levelPending, ownedStarterPack,
           ownedNonConsumablePacks, musicOn, soundOn, vibrationOn, showMagicPouchTutorial, hasRated,
           lastLevelShowRating, dataPiggyBank, isAutoShowFirstTime)

    static void ListProperties(auto&& add)
    {
        add("IsFirstTime", &PlayerSecret::IsFirstTime);
        add("LevelSessionCount", &PlayerSecret::LevelSessionCount);
        add("LivesToPlay", &PlayerSecret::LivesToPlay, &PlayerSecret::SetLivesToPlay);
        add("InfiniteLifeTime", &PlayerSecret::InfiniteLifeTime, &PlayerSecret::SetInfiniteLifeTime);
        add("Gold", &PlayerSecret::Gold, &PlayerSecret::SetGold);
    }

    bool IsFirstTime() const { return session == 1; }
    int LevelSessionCount() const { return Saturated(std::int64_t{session} - sessionStartLevel + 1); }
    int LivesToPlay() const { return livesToPlay; }
    std::int64_t InfiniteLifeTime() const { return infiniteLifeTime; }
    int Gold() const { return currencyData ? currencyData->numberGold : 0; }

    // These notify the board.
    void SetLivesToPlay(int lives);
    void SetInfiniteLifeTime(std::int64_t ticks);
    void SetGold(int gold);
    void AddGold(int coins);
    void AddInfiniteLifeTime(int minutes);

    void AddInfiniteLifeTimeNoUpdateUI(int minutes);
    void AddLevel();
    // A version keeps its first label unless forced.
    void AddUserVersion(const std::string& version, const std::string& abVersion, bool isForceSet);

    // Stamps a save. Neither stamp follows a clock that was set back.
    void SaveLastPlayTime();
    Platform::DateTime GetLastPlayDateTime() const;
};

} // namespace Vexlo
