#pragma once

#include "engine/records/record.h"

#include <vector>

namespace Vexlo
{

// How the hole grows. The values, with their units, are in config/hole.json.
struct HoleConfig
{
    std::vector<int> RequiredXpPerLevel;
    std::vector<int> RequiredXpPerLevelSlow;
    std::vector<int> RequiredXpPerLevelCoins;
    bool UseSlowXp = false;
    float BaseSpeed = 0.f;
    float SpeedIncreasePerLevel = 0.f;
    float BaseSize = 0.f;
    float SizeIncreasePerLevel = 0.f;
    int EnlargeAdditionalLevel = 0;
    std::vector<float> EaseMechanicProgressiveCoef;
    float BaseCameraDistance = 0.f;
    float CameraDistanceIncreasePerLevel = 0.f;
    float magnetForce = 0.f;

    RECORD(HoleConfig, RequiredXpPerLevel, RequiredXpPerLevelSlow, RequiredXpPerLevelCoins, UseSlowXp, BaseSpeed,
           SpeedIncreasePerLevel, BaseSize, SizeIncreasePerLevel, EnlargeAdditionalLevel, EaseMechanicProgressiveCoef,
           BaseCameraDistance, CameraDistanceIncreasePerLevel, magnetForce)

    static HoleConfig Load();
    void Validate() const;

    // What finishes that level. The table's last entry serves all later levels, and coin levels are no different.
    int GetRequiredXp(int level, bool isCoinLevel = false) const;

    struct Ascent
    {
        int levels;
        int restXp;
    };
    // How far that experience takes a hole from the start of that level.
    Ascent Climb(int level, int xp) const;

private:
    const std::vector<int>& xpTable() const { return UseSlowXp ? RequiredXpPerLevelSlow : RequiredXpPerLevel; }
};

} // namespace Vexlo
