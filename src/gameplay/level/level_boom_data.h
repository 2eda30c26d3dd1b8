#pragma once

#include "engine/records/record.h"
#include "gameplay/level/placement.h"

namespace Vexlo
{

struct BombData
{
    Position pos;
    Scale scale{1.f, 1.f, 1.f};
    RECORD(BombData, pos, scale)
};

// The bombs of a level: either dropped beside items that the seeds pick, or placed one by one.
struct LevelBoomData
{
    int number = 0;
    float scaleMin = 0.f;
    float scaleMax = 0.f;
    int seedScale = 0;
    int seedPosition = 0;
    bool isOverrideBombData = false; // Place listBombDatas instead.
    std::vector<BombData> listBombDatas;
    RECORD(LevelBoomData, number, scaleMin, scaleMax, seedScale, seedPosition, isOverrideBombData, listBombDatas)

    static LevelBoomData Explicit(bool isOverride, std::vector<BombData> bombs)
    {
        return {.isOverrideBombData = isOverride, .listBombDatas = std::move(bombs)};
    }
};

} // namespace Vexlo
