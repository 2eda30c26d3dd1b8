#pragma once

#include "progression/level_chest/level_progress_data.h"
#include "progression/rewards/chest_tiers.h"
#include "progression/rewards/progress_controller.h"

namespace Vexlo
{

// Keeps the record of the chest that fills with levels passed.
class LevelChestController final : public ProgressController
{
public:
    static constexpr std::string_view LEVEL_PROGRESS_DATA_SECRET = "LEVEL_PROGRESS_DATA_SECRET";

    // Empty until the switch has been on.
    std::shared_ptr<LevelProgressData> levelProgressData;

    LevelProgressData& record() { return Loaded(levelProgressData); }
    static const LevelProgressRewardConfig& rewardConfig() { return *config().levelProgressRewardConfig; }

    // Places the chest by the player's level, as if it had opened every ten. It does not save.
    void InitLevelProgressData();
    // Empties the stored entry. The record in use keeps its values until it is placed again.
    void ResetProgressData();

private:
    bool IsSwitchedOn() const override;
    void InitData() override;
    void AddCheatCode() override;
};

} // namespace Vexlo
