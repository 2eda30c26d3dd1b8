/*
 * Adds newly passed levels to the level chest's record, draws them on the bar and opens the chest
 * once the tier's target is reached. Opening moves the record past the completed tiers and hands
 * their merged rewards to the claim popup, whose callback shows the widget again. The current
 * tier's model is cached, so a change of the tier index must be followed by a refresh of that
 * model.
 */
#include "progression/level_chest/level_progress.h"

#include "core/events/event_dispatcher.h"
#include "core/player/player_secret.h"
#include "core/screens/ui_group.h"
#include "core/sound/sound_controller.h"
#include "progression/level_chest/level_chest_controller.h"
#include "progression/level_chest/popup_level_chest.h"
#include "progression/rewards/popup_claim_rewards.h"
#include "ui/widgets/progress_bar.h"

namespace Vexlo
{

namespace
{

LevelProgressData& record()
{
    return levelChestController().record();
}

RewardProgressModel CurrentTier()
{
    return LevelChestController::rewardConfig().GetProgressModel(record().progressIndex);
}

void Merge(std::vector<RewardModel>& total, const RewardModel& reward)
{
    // Both must match: the same id under another type stays a separate entry. Two tiers that each
    // give 50 of one reward end as a single entry of 100.
    const auto same = std::ranges::find_if(total, [&](const RewardModel& entry) {
        return entry.rewardId == reward.rewardId && entry.rewardType == reward.rewardType;
    });
    if (same == total.end())
        total.push_back(reward);
    else
        same->result += reward.result;
}

} // namespace

void LevelProgress::OnCreate()
{
    button->onClick.Add(this, [] {
        soundController().PlayClickBtnAudio();
        ui().PopupLevelChest().Show();
    });

    namespace Events = EventList::LevelChest;
    using EventDispatcher::RegisterListener;
    // Saturating, so that a huge typed amount stops at the limit of int and does not overflow.
    RegisterListener(this, Events::CHEAT_ADD_LEVEL,
                     [this](int levels) { SetCount(SaturatingAdd(record().currentProcess, levels)); });
    RegisterListener(this, Events::CHEAT_SET_LEVEL, &LevelProgress::SetCount);
    RegisterListener(this, Events::CHEAT_ADD_REWARD_LEVEL_LEVEL,
                     [this](int tiers) { SetTier(SaturatingAdd(record().progressIndex, tiers)); });
    RegisterListener(this, Events::CHEAT_SET_REWARD_LEVEL_LEVEL, &LevelProgress::SetTier);
    // The record has just been placed anew by then, so the cached tier has to be read again along
    // with the bar.
    RegisterListener(this, Events::ON_GIFT_CODE_AFFECT_STAR_CHEST, &LevelProgress::OnShow);
}

// While a claim is awaited, new levels are still counted into the record; only the drawing and the
// next opening wait.
void LevelProgress::OnShow()
{
    UpdateData();
    HandleUpdateUIOrShowPopupClaim();
}

void LevelProgress::UpdateData()
{
    record().UpdateLevel(playerData().level);
    m_CurrentProgressModel = CurrentTier();
}

void LevelProgress::HandleUpdateUIOrShowPopupClaim()
{
    // The bar stays full until the claim, after which the widget refreshes.
    if (ui().PopupClaimRewardsLevelChest->IsAwaitingClaim())
        return;
    const int target = m_CurrentProgressModel.progress;
    // Capped for display only: 13 levels against a target of 10 show as 10, and the other 3 stay
    // in the record.
    ShowProgress(*imgProgress, *txtProgress, std::min(record().currentProcess, target), target);
    if (record().currentProcess >= target)
        HandleCompleteProgress();
}

// Several tiers may complete at once: 25 levels against targets of 10 complete two tiers and leave
// 5. The loop needs targets above 0 to end.
void LevelProgress::HandleCompleteProgress()
{
    LevelProgressData& chest = record();
    std::vector<RewardProgressModel> completed;
    while (chest.currentProcess >= m_CurrentProgressModel.progress)
    {
        // The index moves first, as CurrentTier reads it. The subtraction still uses the old
        // model, which the exchange then stores as completed while the next tier's takes its
        // place.
        chest.progressIndex = SaturatingAdd(chest.progressIndex, 1);
        chest.currentProcess -= m_CurrentProgressModel.progress;
        completed.push_back(std::exchange(m_CurrentProgressModel, CurrentTier()));
    }
    ui().PopupClaimRewardsLevelChest->Pay(GetTotalRewards(completed), [self = Ref(this)] { self->OnShow(); });
}

std::vector<RewardModel> LevelProgress::GetTotalRewards(const std::vector<RewardProgressModel>& tiers)
{
    std::vector<RewardModel> total;
    for (const RewardProgressModel& tier : tiers)
        for (const RewardModel& reward : tier.rewardModels)
            Merge(total, reward);
    return total;
}

// Leaves lastLevel alone, so the next update adds only levels passed since. A count at or above
// the target opens the chest at once.
void LevelProgress::SetCount(int count)
{
    record().currentProcess = count;
    HandleUpdateUIOrShowPopupClaim();
}

void LevelProgress::SetTier(int index)
{
    record().progressIndex = index;
    // Without this, the next completion would use the old tier's target and rewards.
    m_CurrentProgressModel = CurrentTier();
    LevelChestController::rewardConfig().LogTier("Level Chest", index);
}

} // namespace Vexlo
