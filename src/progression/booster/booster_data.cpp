/*
 * Keeps the player's booster counts and free periods. A grant first looks up the entry, with a
 * warning if there is none, and then goes through BuyBooster, which raises the count and notifies
 * the booster UI. The methods of a single entry change just that entry and notify nobody.
 */
#include "progression/booster/booster_data.h"

#include "core/events/observer.h"
#include "core/player/counts.h"
#include "core/player/player_secret.h"
#include "engine/records/reflect.h"
#include "platform/clock.h"

namespace Vexlo
{
namespace
{

void WarnOfNoStock(BoosterId id)
{
    Log::Warning("The booster {} is left out: the player has no stock of it", EnumName(id));
}

} // namespace

void BoosterDataModel::ConsumeBooster()
{
    number = Remainder(number, 1);
}

void BoosterDataModel::AddFreeNumber(int numberAdded)
{
    number = SaturatingAdd(number, numberAdded);
}

void BoosterDataModel::AddUnlimitedTime(float seconds)
{
    // Time is added to whatever is still running, or to the present if the old period is over.
    // With 30 seconds left, adding 60 gives 90; with a period that ended yesterday, it gives 60.
    unlimitedExpiredTime = std::max(unlimitedExpiredTime, Platform::Clock::Now()).AddSeconds(seconds);
}

bool BoosterDataModel::IsInUnlimitedTime() const
{
    return Platform::Clock::Now() < unlimitedExpiredTime;
}

// The pointer leads into the vector, so it must not be kept across a change that adds or removes
// entries.
BoosterDataModel* BoosterData::GetDataModelById(BoosterId id)
{
    const auto found = std::ranges::find(boosterDataModels, id, &BoosterDataModel::boosterId);
    return found == boosterDataModels.end() ? nullptr : &*found;
}

void BoosterData::BuyBooster(BoosterId boosterId, int number)
{
    BoosterDataModel* stock = GetDataModelById(boosterId);
    if (!stock)
        return WarnOfNoStock(boosterId);
    stock->AddFreeNumber(number);
    Observer::Notify(EventList::GamePlay::UPDATE_BOOSTER_UI, {boosterId});
}

BoosterDataModel* BoosterData::Find(BoosterId id)
{
    auto& boosters = playerData().boosterData;
    return boosters ? boosters->GetDataModelById(id) : nullptr;
}

BoosterDataModel* BoosterData::FindForGrant(BoosterId id)
{
    BoosterDataModel* stock = Find(id);
    if (!stock)
        WarnOfNoStock(id);
    return stock;
}

void BoosterData::Grant(BoosterId id, int number)
{
    // This check also proves that the player's record exists, which the dereference in the next
    // line needs.
    if (FindForGrant(id))
        playerData().boosterData->BuyBooster(id, number);
}

} // namespace Vexlo
