/*
 * Runs the coin offer on a shared record that is loaded at start and registered for autosave. Each
 * update first starts a new day when the date has changed, and otherwise ends a cooldown that has
 * run out. Queries combine the record with the remote configuration, and a claim adds the gold and
 * starts the next cooldown. Listeners hear of changes through the events raised here and by the
 * record.
 */
#include "progression/reward_coin/reward_coin_controller.h"

#include "core/config/game.h"
#include "core/events/event_dispatcher.h"
#include "core/lifecycle/event_controller.h"
#include "core/modules/module_controller.h"
#include "core/player/player_secret.h"
#include "core/save/data_controller.h"

namespace Vexlo
{

using Platform::TimeSpan;
using Platform::Clock::Now;

void RewardCoinController::BehaviourStart()
{
    m_CoinData = dataController().LoadData<RewardCoinData>(COIN_REWARD_DATA_SECRET);
    dataController().SetAutoSaveObject(COIN_REWARD_DATA_SECRET, m_CoinData);
    EventController::RaiseEvent(EventList::SAVE_DATA);

    const auto reset = [this](CheatCodeParam&) {
        m_CoinData->ResetDay();
        EventController::RaiseEvent(EventList::SAVE_DATA);
    };
    ModuleController::cheatCode().AddCheatCodeButtonWithInput("Reset Coin Reward", {this, reset}, {});
}

void RewardCoinController::BehaviourUpdate(float)
{
    if (!m_CoinData)
        return;
    const std::int64_t now = Now().ticks();
    // Dividing ticks by a day's ticks gives a day number, so 23:59 and 00:01 differ though they
    // are two minutes apart. A clock set back to an earlier day resets too.
    if (now / TimeSpan::kTicksPerDay != m_CoinData->lastResetTime / TimeSpan::kTicksPerDay)
        return m_CoinData->ResetDay();
    if (m_CoinData->isInTimer && now >= m_CoinData->nextClaimTime && !IsMaxCountReached())
    {
        // Cleared before the event, so that listeners find IsCanClaim true and the event is raised
        // once per cooldown.
        m_CoinData->isInTimer = false;
        EventDispatcher::RaiseEvent(EventList::RewardCoin::ON_CLAIM_BECOME_AVAILABLE);
    }
}

const RewardCoinConfig& RewardCoinController::coinConfig() const
{
    return game().remoteConfigGameData.rewardCoinConfig;
}

bool RewardCoinController::IsEnableFeature() const
{
    const RewardCoinConfig& offer = coinConfig();
    return offer.maxClaimPerDay > 0 && offer.amountPerClaim > 0 && offer.minutesBeforeNextClaim > 0.f;
}

bool RewardCoinController::IsCanClaim() const
{
    // IsMaxCountReached is also false without a record, so the null test is needed here.
    return m_CoinData && !IsMaxCountReached() && !m_CoinData->isInTimer;
}

bool RewardCoinController::IsMaxCountReached() const
{
    return m_CoinData && m_CoinData->countCollected >= coinConfig().maxClaimPerDay;
}

std::string RewardCoinController::GetTimeLeftFormatted() const
{
    if (!m_CoinData)
        return {};
    const std::int64_t now = Now().ticks();
    // A claim time already past gives zero, not a negative time.
    const TimeSpan left(std::max(m_CoinData->nextClaimTime, now) - now);
    return fmt::format("{:02}:{:02}:{:02}", left.hours(), left.minutes(), left.seconds());
}

void RewardCoinController::OnClaimReward()
{
    if (!m_CoinData)
        return;
    const std::int64_t cooldownEnd = Now().AddMinutes(coinConfig().minutesBeforeNextClaim).ticks();
    playerData().AddGold(coinConfig().amountPerClaim);
    EventController::RaiseEvent(EventList::SAVE_DATA);
    m_CoinData->OnClaim(cooldownEnd);
}

} // namespace Vexlo
