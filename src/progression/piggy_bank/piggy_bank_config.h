#pragma once

#include "core/config/base_config.h"
#include "engine/records/asset.h"

namespace Vexlo
{

// From config/piggy_bank.json.
struct PiggyBankConfig : BaseConfig
{
    int unlockLevel = 9;
    int goldPiggyPerlevel = 1600;    // Coins banked for each won level.
    std::vector<int> goldPiggySteps; // The coins from which the bank is for sale, then its capacity.
    RECORD(PiggyBankConfig, unlockLevel, goldPiggyPerlevel, goldPiggySteps)

    int forSaleFrom() const { return goldPiggySteps.at(0); }
    int capacity() const { return goldPiggySteps.at(1); }
    float ShareOfCapacity(int coins) const { return static_cast<float>(coins) / static_cast<float>(capacity()); }

    void Validate() const
    {
        Engine::Require(goldPiggySteps.size() >= 2 && forSaleFrom() > 0 && forSaleFrom() <= capacity(),
                        "goldPiggySteps", "must be two rising amounts above 0");
    }
};

} // namespace Vexlo
