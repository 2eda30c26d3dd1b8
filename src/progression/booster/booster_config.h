#pragma once

#include "core/player/player_currency_data.h"
#include "progression/booster/booster_id.h"

#include <vector>

namespace Vexlo
{

struct PriceModel
{
    CurrencyType currencyType = CurrencyType::None;
    int number = 0; // The price.
    int result = 0; // How many boosters it buys.
    RECORD(PriceModel, currencyType, number, result)
};

struct BoosterConfigModel
{
    BoosterId boosterId = BoosterId::None;
    int unlockLevel = 0;
    PriceModel priceModel;
    int initFreeNumber = 0;
    int advantageNumber = 0;
    RECORD(BoosterConfigModel, boosterId, unlockLevel, priceModel, initFreeNumber, advantageNumber)
};

// assets/config/boosters.json explains each value.
struct BoosterConfig
{
    int startShowAtLevel = 0;
    std::vector<BoosterConfigModel> configModels;
    RECORD(BoosterConfig, startShowAtLevel, configModels)

    // Null for a booster without an entry.
    const BoosterConfigModel* GetBoosterConfigModelById(BoosterId id) const
    {
        const auto found = std::ranges::find(configModels, id, &BoosterConfigModel::boosterId);
        return found == configModels.end() ? nullptr : &*found;
    }

    // The seconds or the experience that one use gives; 0 for a booster without an entry.
    int GetAdvantage(BoosterId id) const
    {
        const BoosterConfigModel* model = GetBoosterConfigModelById(id);
        return model ? model->advantageNumber : 0;
    }
};

} // namespace Vexlo
