#pragma once

#include "platform/date_time.h"
#include "progression/booster/booster_id.h"

#include <vector>

namespace Vexlo
{

struct BoosterDataModel
{
    int number = 0;
    BoosterId boosterId = BoosterId::None;
    Platform::DateTime unlimitedExpiredTime{}; // Until then the booster is free.
    bool isCompleteTutorial = false;
    RECORD(BoosterDataModel, number, boosterId, unlimitedExpiredTime, isCompleteTutorial)

    void ConsumeBooster();
    void AddFreeNumber(int numberAdded);
    void AddUnlimitedTime(float seconds);
    bool IsInUnlimitedTime() const;
    void CompleteTutorial() { isCompleteTutorial = true; }
};

// The player's stock of boosters. Nothing here saves.
struct BoosterData
{
    std::vector<BoosterDataModel> boosterDataModels;
    RECORD(BoosterData, boosterDataModels)

    // Null for a booster without an entry.
    BoosterDataModel* GetDataModelById(BoosterId id);
    // A booster without an entry is left out, with a warning.
    void BuyBooster(BoosterId boosterId, int number);

    // The same two for the player, who has no stock at all while boosters have never been on.
    static BoosterDataModel* Find(BoosterId id);
    static void Grant(BoosterId id, int number);
    // As `Find`, with the warning that a grant is being left out.
    static BoosterDataModel* FindForGrant(BoosterId id);
};

} // namespace Vexlo
