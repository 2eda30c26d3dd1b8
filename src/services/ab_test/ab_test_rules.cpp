/*
 * Holds what each dated test does to `Game`: a result rule writes settled values, an update rule
 * writes values that depend on the group. The tables pair these functions with their names, and
 * `GetDictAction` looks them up by a name built from the test, so a key that differs by one letter
 * yields null rather than an error.
 */
#include "services/ab_test/ab_test_rules.h"

namespace Vexlo::ABTestRules
{
namespace
{

void SetFeedback(Game& game, bool hasSound, bool hasVibration)
{
    game.enableSound = hasSound;
    game.enableVibration = hasVibration;
}

void SetProgression(Game& game, bool isOn)
{
    game.enableDaily = isOn;
    game.enableLevelProgress = isOn;
    game.enableTreasureHunt = isOn;
    game.isHaveBooster = isOn;
}

void ResultAb20241118(Game& game)
{
    SetFeedback(game, false, false);
    game.levelVersion = 1;
}

void UpdateAb20241118(Game& game, int group)
{
    SetFeedback(game, group == 1, group == 1);
}

void ResultAb20241210(Game& game)
{
    SetFeedback(game, false, true);
    game.levelVersion = 1;
    SetProgression(game, false);
}

void UpdateAb20241210(Game& game, int group)
{
    // Group 1 gets the four progression switches on, and another group gets them off.
    SetProgression(game, group == 1);
}

void ResultAb20241225(Game& game)
{
    SetFeedback(game, true, true);
    game.levelVersion = 1;
    SetProgression(game, true);
    game.enablePiggyBank = true;
    game.isUsingGroundExtend = false;
    game.enableRewardForDaily = false;
}

} // namespace

Rules<ResultRule> ResultRules()
{
    return {
        {"ResultAb20241118", ResultAb20241118},
        {"ResultAb20241210", ResultAb20241210},
        {"ResultAb20241225", ResultAb20241225},
    };
}

Rules<UpdateRule> UpdateRules()
{
    return {
        {"UpdateAb20241118", UpdateAb20241118},
        {"UpdateAb20241210", UpdateAb20241210},
    };
}

// The exemptions are empty, so `IsExemptFrom` returns false and no group escapes these dates.
OverrideTable GetDictOverrideResult()
{
    return {{20241118, {}}, {20241210, {}}, {20241225, {}}, {20250120, {}}};
}

} // namespace Vexlo::ABTestRules
