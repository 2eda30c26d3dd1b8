/*
 * Keeps the daily board: loads it, deals a new one when the local day changes, and grants the
 * cards that are opened. Each deal replaces the cards, allows one open, and has the popup rebuild
 * its cards from the saved list. BehaviourUpdate repeats the day check, so the board also changes
 * while the game is running.
 */
#include "progression/daily_reward/daily_reward_controller.h"

#include "core/config/game.h"
#include "core/helpers/date_time_helper.h"
#include "core/lifecycle/event_controller.h"
#include "core/modules/module_controller.h"
#include "core/save/data_controller.h"
#include "core/screens/ui_group.h"
#include "progression/daily_reward/daily_reward_config.h"
#include "progression/daily_reward/daily_reward_save_data.h"
#include "progression/daily_reward/popup_daily_reward.h"
#include "progression/rewards/reward_helper.h"

namespace Vexlo
{
namespace
{

// Three rows in the popup's grid of three columns; a smaller reward pool gives fewer cards.
constexpr int kCardCount = 9;

// Takes any number, as a stored time may be no time at all.
std::int64_t DayOf(std::int64_t ticks)
{
    return ticks / Platform::TimeSpan::kTicksPerDay;
}

} // namespace

bool DailyRewardController::IsSwitchedOn() const
{
    return game().enableDaily;
}

void DailyRewardController::BehaviourUpdate(float)
{
    if (IsSwitchedOn() && dailyRewardData && dailyRewardData->IsInit())
        CheckNeedResetRewardData();
}

void DailyRewardController::ClaimReward(int index)
{
    // An index outside the board throws before anything is changed.
    DailyRewardSave& card = dailyRewardData->GetRewardSaveByIndex(index);
    card.isClaimed = true;
    dailyRewardData->canOpenReward = false;
    RewardHelper::ClaimReward(card.reward);
    dataController().SaveData();
}

std::string DailyRewardController::GetTimeLeftDailyReward() const
{
    const Platform::DateTime now = Platform::Clock::Now();
    // At 22:30:00 the next midnight is 1.5 hours away, which gives "01:30:00".
    return DateTimeHelper::GetFormattedTimeHMS(now.date().AddDays(1) - now);
}

void DailyRewardController::InitData()
{
    dailyRewardData = LoadRecord<DailyRewardSaveData>(DAILY_REWARD_DATA_SECRET);
    // A new record has the current time as its lastResetTime, so the day check alone would deal
    // nothing; the empty board is what calls for the first deal.
    if (!dailyRewardData->IsInit())
        ResetRewardData();
    CheckNeedResetRewardData();
    // A board loaded on the day it was dealt passes both checks untouched, so its cards are laid
    // out here.
    LayOutCards();
}

void DailyRewardController::AddCheatCode()
{
    const auto reset = [this] {
        ResetRewardData();
        EventController::RaiseEvent(EventList::SAVE_DATA);
    };
    ModuleController::cheatCode().AddCheatCodeButtonWithInput("Reset Daily Reward", {this, reset}, {});
}

void DailyRewardController::CheckNeedResetRewardData()
{
    // Whole days are compared, not elapsed hours: 23:59 and 00:01 are two minutes apart but call
    // for a new deal.
    if (DayOf(Platform::Clock::Now().ticks()) == DayOf(dailyRewardData->lastResetTime))
        return;
    ResetRewardData();
    dataController().SaveData();
}

void DailyRewardController::ResetRewardData()
{
    SpawnRandomRewards();
    dailyRewardData->lastResetTime = Platform::Clock::Now().date().ticks();
    dailyRewardData->canOpenReward = true;
    LayOutCards();
}

void DailyRewardController::SpawnRandomRewards()
{
    dailyRewardData->listRewardSaves.clear();
    for (const Reward& reward : config().dailyRewardConfig->GetRandomRewards(kCardCount))
        dailyRewardData->listRewardSaves.push_back({reward});
}

void DailyRewardController::LayOutCards() const
{
    ui().PopupDailyReward().InitCards(dailyRewardData->listRewardSaves);
}

} // namespace Vexlo
