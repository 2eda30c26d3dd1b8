/*
 * Describes the prototype's data as plain records: level lists, rewards, chests, prices and unlock
 * levels. Numbers start at 0 and lists empty, so a GameSettings that nothing has filled holds no
 * usable tuning. Its look-up functions ignore the data and give the same empty answer for each
 * input.
 */
#pragma once

#include "engine/canvas/sprite.h"
#include "engine/records/asset_ref.h"

namespace Vexlo
{

// Declared only, as the lists below refer to levels through AssetRef.
struct LevelDefinition;

enum class PhysicFallingItemType
{
    None,
    Table,
    Cube,
    Column,
    Box,
    Arch,
    Spline
};
// Repeats the enumerators by hand, so a new one has to be added here too.
ENUM_NAMES(PhysicFallingItemType, None, Table, Cube, Column, Box, Arch, Spline)

struct LevelListParameters
{
    std::vector<Engine::AssetRef<LevelDefinition>> Levels;
    RECORD(LevelListParameters, Levels)
};

// The prototype's settings, kept for the shape of its data. The game is tuned through `GameConfig`.
struct GameSettings
{
    // clang-format off
    enum class RewardType
    {
        // Numbered from 0 (UnlimitedLives) to 15 (LifeRefill), so an insertion shifts those after
        // it. There is no None: a Type{} that was never set reads as UnlimitedLives.
        UnlimitedLives, UnlimitedBonus, Bonus_Compass, Bonus_Enlarge, Bonus_Magnet, Bonus_TimeFreeze, Bonus_Chrono,
        Bonus_Lightning, Coin, Key, WeeklyItem, SpecialItem_x2, UnlimitedBonusChrono, UnlimitedBonusLightning,
        FreeLife, LifeRefill,
    };
    enum class FallingItemSetType
    {
        // The first eight run from 0 to 7, then COIN jumps to 100, which makes OTHER_ITEMS 101 and
        // ALL 102. A set added after FASTFOOD takes 8 and leaves those three as they are.
        ASIAN_FOOD, CAKES, FRUITS, TOYS, VEGETABLES, SCHOOL_SUPPLIES, DRINKS, FASTFOOD, COIN = 100, OTHER_ITEMS, ALL,
    };

    // GameRewardInfos with a string Id added.
    struct RewardInfos { std::string Id; RewardType Type{}; Engine::Sprite Icon; };
    struct GameRewardInfos { RewardType Type{}; Engine::Sprite Icon; };
    struct RewardSettings { RewardType Type{}; int Quantity = 0; };
    // Holds the type as text where RewardSettings holds the enum, so one can't be assigned to the
    // other.
    struct ServerRewardSettings { std::string Type; int Quantity = 0; };
    struct WeeklyItemRewardSettings { int RequiredItems = 0; };
    struct SeasonRewardSettings { std::vector<RewardSettings> Rewards; int MinRank = 0; int MaxRank = 0; };
    struct ExtraTimeSetting { int Price = 0; int Time = 0; int AdditionalTime = 0; std::vector<RewardSettings> Rewards; };
    struct ChestRewardsConfigForcedDraws { std::vector<RewardSettings> Rewards; };
    struct ChestRewardWeightedCount { int Weight = 0; int NbRewards = 0; };
    struct ChestRewardConfigReward { int Weight = 0; RewardType Type{}; int Quantity = 0; };
    // clang-format on

    struct ChestRewardsConfig
    {
        // A list of weighted counts, unlike the plain number of the same name inside each entry.
        std::vector<ChestRewardWeightedCount> NbRewards;
        int NbForcedReward = 0;
        // Each entry is a list of its own, and its rewards carry no weight, unlike those in the
        // two lists below.
        std::vector<ChestRewardsConfigForcedDraws> ForcedDraws;
        std::vector<ChestRewardConfigReward> ForcedRewards;
        std::vector<ChestRewardConfigReward> Rewards;
    };

    int MaxLives = 0;
    // Stays 0 until filled in, so check it before dividing by it.
    int SecondsPerLiveRegen = 0;
    int TutorialLevelCount = 0;
    LevelListParameters Levels;
    LevelListParameters EasyLevels;
    int MaxLevelHomeSkip = 0;
    int BonusNewPlayerGiftCount = 0;
    int BonusPerPurchase = 0;
    int BonusChronoTimeHome = 0;
    int BonusChronoTimeInGame = 0;
    int BonusLightningXp = 0;
    float BonusDwarfismScale = 0.f;
    float MalusGigantismDistanceScale = 0.f;
    float MalusGigantismScale = 0.f;
    float MalusGigantismDuration = 0.f;
    int MalusAntiChronoTimeInGame = 0;
    std::vector<ExtraTimeSetting> ExtraTimeSettings;
    std::vector<GameRewardInfos> GameRewardInfosData;
    std::vector<RewardInfos> RewardInfosData;
    std::vector<WeeklyItemRewardSettings> WeeklyItemRewards;
    int StarsGoal = 0;
    std::vector<float> StarThresholds;
    std::vector<float> StarThresholdsItems;
    // Has the same shape as LevelChestRewardSettings, so code written for one chest can take the
    // other.
    ChestRewardsConfig StarChestRewardSettings;
    int LevelGoal = 0;
    ChestRewardsConfig LevelChestRewardSettings;
    int MaxTeamSize = 0;
    int TeamLifeRequestCooldownInSeconds = 0;
    int UnlockStartGamePopup = 0;
    int UnlockWeeklyItemLevel = 0;
    int UnlockInGameLightningSpecialLevel = 0;
    int UnlockInGameChronoSpecialLevel = 0;
    int UnlockCrownLevel = 0;
    int UnlockInGameCoinsLevel = 0;
    int MandatoryProfileOnboarding = 0;
    int FacebookGroupLikeAppearanceLevel = 0;
    std::string FacebookGroupLinkApp;
    std::string FacebookGroupLinkWeb;
    int FacebookCoinReward = 0;

    // The prototype's rules were retired, so these find nothing and pay nothing.
    const RewardInfos* GetRewardWithId(std::string_view /*id*/) const { return nullptr; }
    // Null for each type, even when RewardInfosData has a match, so callers must check before
    // reading through it.
    const RewardInfos* GetRewardWithType(RewardType) const { return nullptr; }
    Engine::Sprite GetRewardSprite(RewardType) const { return {}; }
    // Gives 0 whatever is passed: 50 coins still make 0.
    int BreakTimeCoinsFormula(int /*coins*/) const { return 0; }
};

} // namespace Vexlo
