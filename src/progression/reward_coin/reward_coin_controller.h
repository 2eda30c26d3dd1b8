#pragma once

#include "core/lifecycle/controller.h"
#include "progression/reward_coin/reward_coin_config.h"
#include "progression/reward_coin/reward_coin_data.h"

namespace Vexlo
{

// Free coins for watched ads: so many claims in a local day, with a cooldown after each.
class RewardCoinController final : public FeatureController, public IEventStart, public IEventUpdate
{
public:
    static constexpr std::string_view COIN_REWARD_DATA_SECRET = "COIN_REWARD_DATA_SECRET";

    // Null until the controller has started.
    RewardCoinData* coinData() const { return m_CoinData.get(); }
    const RewardCoinConfig& coinConfig() const;

    bool IsEnableFeature() const;
    bool IsCanClaim() const;
    bool IsMaxCountReached() const;
    // "05:03:09"; whole days are left out.
    std::string GetTimeLeftFormatted() const;

    void OnClaimReward();

    void BehaviourStart() override;
    void BehaviourUpdate(float deltaTime) override;

private:
    std::shared_ptr<RewardCoinData> m_CoinData;
};

} // namespace Vexlo
