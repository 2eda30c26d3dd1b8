/*
 * Holds the tuning values of play as plain records, with look-ups over them. The getters for
 * single helper values go through Entry, so they can rely on the four helpers once Validate has
 * passed. The time look-ups need no entry and work from the two limits alone.
 */
#pragma once

#include "engine/math/color.h"
#include "gameplay/config/helper_id.h"
#include "gameplay/config/remaining_time_state.h"

#include <vector>

namespace Vexlo
{

// A default entry is not usable as it stands: its id matches none of kHelperIds, and Validate
// wants an activeTime above 0 for each of those.
struct HelperConfig
{
    HelperId id = HelperId::None;
    float activeTime = 0.f;
    int startNumber = 0;
    // The lowest player level at which the helper counts as unlocked.
    int unlockLevel = 0;
    int price = 0;
    int numberBuyingResult = 0;
    RECORD(HelperConfig, id, activeTime, startNumber, unlockLevel, price, numberBuyingResult)
};

// The tuning of play inside a level. assets/config/gameplay.json explains each value.
struct GamePlayConfig
{
    // Given while the time is Safe; Warning gives 2 and Dangerous 1.
    static constexpr int kMaxStars = 3;

    std::vector<HelperConfig> helperConfigs;
    float scaleUpHelperAdditionalSize = 0.f;
    int maxNumberDirectorUI = 0;
    int baseNumberCoinForRevive = 0;
    int reviveTimeForTimer = 0;
    // A share of the level's full time. At 0.25, a level of 120 turns Dangerous below 30.
    float dangerousTime = 0.f;
    // Also a share. It has to be larger than dangerousTime, or Warning never comes up.
    float warningTime = 0.f;
    Engine::Color dangerousTimeColor;
    Engine::Color warningTimeColor;
    Engine::Color safeTimeColor;
    RECORD(GamePlayConfig, helperConfigs, scaleUpHelperAdditionalSize, maxNumberDirectorUI, baseNumberCoinForRevive,
           reviveTimeForTimer, dangerousTime, warningTime, dangerousTimeColor, warningTimeColor, safeTimeColor)

    void Validate() const;

    // Null for a helper without an entry; the other look-ups throw for one.
    const HelperConfig* GetHelperConfig(HelperId helperId) const;
    float GetHelperActiveTime(HelperId helperId) const { return Entry(helperId).activeTime; }
    int GetUnlockLevelHelper(HelperId helperId) const { return Entry(helperId).unlockLevel; }
    int GetStartNumber(HelperId helperId) const { return Entry(helperId).startNumber; }
    int GetHelperPrice(HelperId helperId) const { return Entry(helperId).price; }
    int GetNumberBuyingResult(HelperId helperId) const { return Entry(helperId).numberBuyingResult; }
    std::string GetUnlockCondition(HelperId helperId) const;
    bool IsHelperUnlocked(HelperId helperId) const;

    // Both times must be in the same unit.
    RemainingTimeState GetRemainingTimeState(float remainingTime, float maxTime) const;
    int GetStarByRemainingTime(float time, float maxTime) const;
    Engine::Color GetTimeColorByRemainingTimeState(RemainingTimeState state) const;

private:
    // The reference points into helperConfigs, so it must not be kept across a change to that
    // vector.
    const HelperConfig& Entry(HelperId helperId) const;
};

} // namespace Vexlo
