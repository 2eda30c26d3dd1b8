/*
 * Shows the star chest's progress and moves it on to the next tier when one is complete. The saved
 * record holds the tier and the stars, while `m_CurrentProgressModel` caches the tier's target and
 * rewards. `UpdateData` must therefore follow a change of tier before the bar is drawn.
 */
#include "progression/star_chest/star_progress.h"

#include "core/events/event_dispatcher.h"
#include "core/player/counts.h"
#include "core/screens/ui_group.h"
#include "core/sound/sound_controller.h"
#include "progression/rewards/popup_claim_rewards.h"
#include "progression/star_chest/popup_star_chest.h"
#include "progression/star_chest/star_chest_controller.h"
#include "ui/widgets/progress_bar.h"

namespace Vexlo
{

namespace
{

StarProgressData& record()
{
    return starChestController().record();
}

} // namespace

void StarProgress::OnCreate()
{
    button->onClick.Add(this, [] {
        soundController().PlayClickBtnAudio();
        ui().PopupStarChest().Show();
    });
}

void StarProgress::OnEnable()
{
    namespace Events = EventList::StarChest;
    using EventDispatcher::RegisterListener;
    // Saturating, so a huge entry stops at the limit of int instead of wrapping round.
    RegisterListener(this, Events::CHEAT_ADD_STAR, [this](int stars) { SetCount(SaturatingAdd(count(), stars)); });
    RegisterListener(this, Events::CHEAT_SET_STAR, &StarProgress::SetCount);
    RegisterListener(this, Events::CHEAT_ADD_REWARD_LEVEL_STAR,
                     [this](int tiers) { SetTier(SaturatingAdd(record().progressIndex, tiers)); });
    RegisterListener(this, Events::CHEAT_SET_REWARD_LEVEL_STAR, &StarProgress::SetTier);
}

void StarProgress::OnShow()
{
    // The model comes first, so that the count is drawn against the current tier.
    UpdateData();
    UpdateUI();
}

void StarProgress::UpdateData()
{
    m_CurrentProgressModel = StarChestController::starProgressConfig().GetProgressModel(record().progressIndex);
}

int StarProgress::count() const
{
    return record().currentProcess;
}

RewardPopup& StarProgress::rewardPopup() const
{
    return *ui().PopupClaimRewardsStarChest;
}

void StarProgress::UpdateProcessText(int value, int target)
{
    ShowProgress(*imgProcess, *txtProgress, value, target);
}

void StarProgress::HandleCompleteProgress()
{
    // The cached model still describes the finished tier after this step, so the next lines charge
    // and pay for the right one. With 25 stars and a target of 20, 5 carry over.
    record().progressIndex = SaturatingAdd(record().progressIndex, 1);
    record().currentProcess -= m_CurrentProgressModel.progress;
    // `OnShow` waits for the popup's callback, and only then loads the new tier and redraws the
    // bar.
    rewardPopup().Pay(m_CurrentProgressModel.rewardModels, [self = Ref(this)] { self->OnShow(); });
}

void StarProgress::SetCount(int stars)
{
    record().currentProcess = stars;
    OnShow();
}

void StarProgress::SetTier(int index)
{
    record().progressIndex = index;
    UpdateData();
    StarChestController::starProgressConfig().LogTier("Star Chest", index);
}

} // namespace Vexlo
