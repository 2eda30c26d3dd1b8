/*
 * Shows the current milestone on the home screen and moves the saved hunt on. OnShow is the
 * central path: UpdateData first ends a period that has run out and then reads the milestone, and
 * UpdateUI draws it. Paying a milestone, adding treasures by cheat and the timer reaching zero
 * lead back to OnShow. The progress itself stays in the controller's record.
 */
#include "progression/treasure_hunt/treasure_hunt_progress.h"

#include "core/events/event_dispatcher.h"
#include "core/helpers/transform_extension.h"
#include "core/player/counts.h"
#include "core/player/player_secret.h"
#include "core/screens/ui_group.h"
#include "core/sound/sound_controller.h"
#include "core/text/string_extensions.h"
#include "progression/rewards/group_reward.h"
#include "progression/rewards/progress_reward_helper.h"
#include "progression/rewards/reward_layout.h"
#include "progression/treasure_hunt/popup_reward_treasure_hunt.h"
#include "progression/treasure_hunt/popup_treasure_hunt.h"
#include "progression/treasure_hunt/treasure_hunt_controller.h"
#include "ui/widgets/progress_bar.h"

namespace Vexlo
{

namespace
{

constexpr float kIconWidth = 140.f;
constexpr float kFlightLeadIn = 0.1f;

bool IsPeriodOver()
{
    // The remaining time is cut off at zero, so a test for equality also catches a period that
    // ended long ago.
    return treasureHuntController().RemainingTime() == Platform::TimeSpan();
}

} // namespace

void ShowCurrentTreasure(Image& icon)
{
    // The sprite comes first, because the fitting to the width below works from the sprite that
    // the icon then has.
    icon.SetSprite(ProgressRewardHelper::GetCurrentSpecialObjectSprite());
    TransformExtension::ForceToWidth(icon.rectTransform(), icon.sprite(), kIconWidth);
}

void TreasureHuntProgress::OnCreate()
{
    button->onClick.Add(this, [] {
        soundController().PlayClickBtnAudio();
        ui().PopupTreasureHunt().Show();
    });
}

void TreasureHuntProgress::OnEnable()
{
    EventDispatcher::RegisterListener(this, EventList::GamePlay::CHEAT_SPECIAL_OBJECT,
                                      &TreasureHuntProgress::AddTreasures);
}

void TreasureHuntProgress::OnShow()
{
    UpdateData();
    UpdateUI();
}

void TreasureHuntProgress::UpdateData()
{
    // This must come before the milestone is read, since ending the period sets the index back to
    // 0.
    if (IsPeriodOver())
        EndPeriod();
    m_CurrentProgressModel = treasureHuntController().CurrentMilestone();
}

void TreasureHuntProgress::EndPeriod()
{
    // The game may have been closed between a win and the home screen; what that win reached is still owed.
    TreasureHuntController& hunt = treasureHuntController();
    // Each pass takes the target off the count and moves the index on. With targets of 5 and 10
    // and a count of 18, both milestones are paid and 3 treasures are left.
    while (hunt.HasMilestonesLeft() && count() >= hunt.CurrentMilestone().progress)
        HandleCompleteProgress();
    // It clears the index and the count that the loop needs, so it has to follow the loop;
    // treasures left over are dropped here.
    hunt.record().OnExpired();
    StartOver();
}

void TreasureHuntProgress::UpdateUI()
{
    const bool isUnlocked = FeatureConfig().IsUnlocked(playerData().level);
    SetActive(groupLocked, !isUnlocked);
    SetActive(groupUnlocked, isUnlocked);
    txtUnlockCondition->SetText(FeatureConfig().GetUnlockConditionText());
    ShowCurrentTreasure(*imgIconSpecialObject);
    UpdateTimer();

    groupReward->LoadData(m_CurrentProgressModel.rewardModels.at(0), true);
    // Once all milestones are reached, the count leads to nothing more, so the last one is shown
    // with a full bar.
    if (treasureHuntController().HasMilestonesLeft())
        UpdateCount();
    else
        UpdateProcessText(m_CurrentProgressModel.progress, m_CurrentProgressModel.progress);
}

void TreasureHuntProgress::UpdateTimer()
{
    // OnShow comes back here through UpdateUI. The recursion ends because OnExpired has set the
    // start time to now, and a period lasts at least one day.
    if (IsPeriodOver())
        OnShow();
    txtTimer->SetText(StringExtensions::AutoConvert(treasureHuntController().RemainingTime()));
}

FlyingProgress::Route TreasureHuntProgress::route() const
{
    return {FlyerTemplate(imgIconSpecialObject->sprite(), kIconWidth), specialObjectHolder,
            imgIconSpecialObject->object(), kFlightLeadIn};
}

int TreasureHuntProgress::count() const
{
    return treasureHuntController().record().currentProcess;
}

RewardPopup& TreasureHuntProgress::rewardPopup() const
{
    return ui().PopupRewardTreasureHunt();
}

void TreasureHuntProgress::UpdateProcessText(int value, int target)
{
    ShowProgress(*imgProgress, *txtProgress, value, target);
}

void TreasureHuntProgress::HandleCompleteProgress()
{
    TreasureHuntController& hunt = treasureHuntController();
    // The reference leads into the configuration and not into the record, so it still means the
    // reached milestone after the index has moved on.
    const RewardProgressModel& reached = hunt.CurrentMilestone();
    ++hunt.record().currentProgressIndex;
    // Surplus treasures count towards the next milestone: 7 against a target of 5 leave 2. The
    // record is up to date before the payment, so the OnShow that follows it shows the next
    // target.
    hunt.record().currentProcess -= reached.progress;
    rewardPopup().Pay({reached.rewardModels.at(0)}, [self = Ref(this)] { self->OnShow(); });
}

void TreasureHuntProgress::AddTreasures(int number)
{
    treasureHuntController().record().currentProcess = SaturatingAdd(count(), number);
    OnShow();
}

} // namespace Vexlo
