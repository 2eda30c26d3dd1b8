#pragma once

#include "core/registry/accessors.h"
#include "engine/records/record.h"

namespace Vexlo
{

// Free coins for watched ads, as the remote configuration sets them.
struct RewardCoinConfig : IData
{
    bool isEnable = false;
    int amountPerClaim = 0;
    int maxClaimPerDay = 0;
    float minutesBeforeNextClaim = 0.f;
    RECORD(RewardCoinConfig, isEnable, amountPerClaim, maxClaimPerDay, minutesBeforeNextClaim)
};

} // namespace Vexlo
