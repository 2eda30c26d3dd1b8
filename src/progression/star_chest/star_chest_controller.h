#pragma once

#include "progression/rewards/chest_tiers.h"
#include "progression/rewards/progress_controller.h"
#include "progression/star_chest/star_progress_data.h"

namespace Vexlo
{

// Keeps the record of the chest that fills with stars. The game flow adds them at each win.
class StarChestController final : public ProgressController
{
public:
    static constexpr std::string_view STAR_PROGRESS_DATA_SECRET = "STAR_PROGRESS_DATA_SECRET";

    // Empty until the switch has been on.
    std::shared_ptr<StarProgressData> starProgressData;

    StarProgressData& record() { return Loaded(starProgressData); }
    static const StarProgressRewardConfig& starProgressConfig() { return *config().starProgressRewardConfig; }

private:
    bool IsSwitchedOn() const override;
    void InitData() override;
    void AddCheatCode() override;
};

} // namespace Vexlo
