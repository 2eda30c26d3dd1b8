#pragma once

#include "progression/rewards/progress_controller.h"
#include "progression/treasure_hunt/treasure_hunt_progress_config.h"
#include "progression/treasure_hunt/treasure_hunt_progress_data.h"

namespace Vexlo
{

// Keeps the record of the hunt. The game flow adds the treasures of each win; the home widget does the rest.
class TreasureHuntController final : public ProgressController
{
public:
    static constexpr std::string_view TREASURE_HUNT_DATA_SECRET = "TREASURE_HUNT_DATA_SECRET";

    // Empty until the switch has been on.
    std::shared_ptr<TreasureHuntProgressData> treasureHuntData;

    TreasureHuntProgressData& record() { return Loaded(treasureHuntData); }
    static const TreasureHuntProgressConfig& treasureHuntConfig() { return *config().treasureHuntProgressConfig; }

    bool HasMilestonesLeft();
    // The only question that may be asked while the hunt is switched off.
    bool WantsTreasures() { return IsSwitchedOn() && HasMilestonesLeft(); }
    // The last one once all are reached.
    const RewardProgressModel& CurrentMilestone();
    Platform::TimeSpan RemainingTime();

private:
    bool IsSwitchedOn() const override;
    void InitData() override;
    void AddCheatCode() override;
};

} // namespace Vexlo
