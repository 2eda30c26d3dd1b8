#pragma once

#include "core/screens/base_popup.h"
#include "progression/rewards/reward_progress_model.h"

#include <deque>

namespace Vexlo
{

// A popup that presents the rewards of a tier. They are the player's from the moment it is queued: showing and
// claiming are only ceremony, so it does not matter when the game ends.
class RewardPopup : public BasePopup
{
public:
    // Grants the rewards, asks for a save and queues the popup. Call it in the frame in which the tier advances, so
    // that one save holds both. `onClose` runs after the claim, but not when another screen sweeps the popup away.
    void Pay(std::vector<RewardModel> rewards, std::function<void()> onClose);
    // It is queued or on show.
    bool IsAwaitingClaim() const { return IsShow() || !m_Waiting.empty(); }

    // What is presented, and what follows the claim. These grant nothing.
    void SetRewards(std::vector<RewardModel> rewards) { m_RewardModels = std::move(rewards); }
    void SetCallBack(std::function<void()> onClose) { m_OnClose = std::move(onClose); }

    void Show() override;
    static void HandleReward(const std::vector<RewardModel>& rewards);

protected:
    // Starts the display of `m_RewardModels`.
    virtual void Present() = 0;
    // Tells the counters and closes.
    void Claim();

    std::vector<RewardModel> m_RewardModels;

private:
    struct Payout
    {
        std::vector<RewardModel> rewards;
        std::function<void()> onClose;
    };

    std::deque<Payout> m_Waiting; // One for each of its places in the popup queue.
    std::function<void()> m_OnClose;
};

} // namespace Vexlo
