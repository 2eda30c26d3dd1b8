/*
 * Answers questions about the hunt by combining the saved record, which holds the index and the
 * start time, with the configuration, which holds the milestones and the length of a period.
 */
#include "progression/treasure_hunt/treasure_hunt_controller.h"

#include "core/config/game.h"

namespace Vexlo
{

bool TreasureHuntController::HasMilestonesLeft()
{
    return record().currentProgressIndex < std::ssize(treasureHuntConfig().rewardProgressModels);
}

const RewardProgressModel& TreasureHuntController::CurrentMilestone()
{
    return treasureHuntConfig().GetRewardProgressModel(record().currentProgressIndex);
}

Platform::TimeSpan TreasureHuntController::RemainingTime()
{
    return treasureHuntConfig().GetRemainingTime(record().currentProgressStartTime);
}

bool TreasureHuntController::IsSwitchedOn() const
{
    return game().enableTreasureHunt;
}

void TreasureHuntController::InitData()
{
    treasureHuntData = LoadRecord<TreasureHuntProgressData>(TREASURE_HUNT_DATA_SECRET);
    // The exchange sets the flag and tests its old value in one step, so a record is reset on
    // first use and keeps its progress on later loads.
    if (!std::exchange(treasureHuntData->isInit, true))
        treasureHuntData->Reset();
}

void TreasureHuntController::AddCheatCode()
{
    AddNumberEntry("Add Treasure Hunt Obj", 10, EventList::GamePlay::CHEAT_SPECIAL_OBJECT);
}

} // namespace Vexlo
