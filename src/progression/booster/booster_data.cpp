#include "progression/booster/booster_data.h"

#include "core/events/observer.h"
#include "core/player/counts.h"
#include "platform/clock.h"

namespace Vexlo
{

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
    unlimitedExpiredTime = std::max(unlimitedExpiredTime, Platform::Clock::Now()).AddSeconds(seconds);
}

bool BoosterDataModel::IsInUnlimitedTime() const
{
    return Platform::Clock::Now() < unlimitedExpiredTime;
}

BoosterDataModel* BoosterData::GetDataModelById(BoosterId id)
{
    const auto found = std::ranges::find(boosterDataModels, id, &BoosterDataModel::boosterId);
    return found == boosterDataModels.end() ? nullptr : &*found;
}

void BoosterData::BuyBooster(BoosterId boosterId, int number)
{
    if (BoosterDataModel* stock = GetDataModelById(boosterId))
        stock->AddFreeNumber(number);
    else
        boosterDataModels.push_back({.number = number, .boosterId = boosterId});
    Observer::Notify(EventList::GamePlay::UPDATE_BOOSTER_UI, {boosterId});
}

} // namespace Vexlo
