#pragma once

#include "progression/rewards/progress_controller.h"

namespace Vexlo
{

// Deals a board of cards for each day of the local clock, and grants those that the player opens.
class DailyRewardController final : public ProgressController, public IEventUpdate
{
public:
    static constexpr std::string_view DAILY_REWARD_DATA_SECRET = "DAILY_REWARD_DATA_SECRET";

    // Empty until the feature is switched on.
    std::shared_ptr<DailyRewardSaveData> dailyRewardData;

    // Uses up the open that was allowed, and saves at once.
    void ClaimReward(int index);
    // Until the next deal, as "01:30:00".
    std::string GetTimeLeftDailyReward() const;

    void BehaviourUpdate(float deltaTime) override;

private:
    bool IsSwitchedOn() const override;
    void InitData() override;
    void AddCheatCode() override;

    void CheckNeedResetRewardData();
    void ResetRewardData();
    void SpawnRandomRewards();
    void LayOutCards() const;
};

} // namespace Vexlo
