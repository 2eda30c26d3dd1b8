/*
 * Drives the daily reward button on the home tab, which is locked until the player reaches the
 * configured level. CheckState sets the lock, the texts and the button together, while the frame
 * update refreshes the countdown alone. A tap opens the popup and is tracked.
 */
#include "progression/daily_reward/daily_reward_home_icon.h"

#include "core/config/game_config.h"
#include "core/player/player_secret.h"
#include "core/screens/ui_group.h"
#include "core/services/services_controller.h"
#include "core/sound/sound_controller.h"
#include "engine/canvas/text.h"
#include "progression/daily_reward/daily_reward_config.h"
#include "progression/daily_reward/daily_reward_controller.h"
#include "progression/daily_reward/popup_daily_reward.h"
#include "services/tracking/level_detail_events.h"

namespace Vexlo
{

int DailyRewardHomeIcon::UnlockLevel()
{
    return config().dailyRewardConfig->levelUnlock;
}

bool DailyRewardHomeIcon::IsLocked()
{
    // The unlock level itself is open: with 5 configured, level 4 is locked and level 5 is not.
    return playerData().level < UnlockLevel();
}

void DailyRewardHomeIcon::OnStart()
{
    btnDailyReward->onClick.Add(this, &DailyRewardHomeIcon::OnBtnDailyRewardClick);
    txtLevelUnlock->SetText(fmt::format("Level {}", UnlockLevel()));
}

// Call it after the player's level may have changed, as nothing in this class does.
void DailyRewardHomeIcon::CheckState()
{
    const bool isLocked = IsLocked();
    SetActive(lockObj, isLocked);
    SetActive(txtLevelUnlock, isLocked);
    SetActive(txtTimer, !isLocked);
    btnDailyReward->SetInteractable(!isLocked);
    ShowTimeLeft();
}

void DailyRewardHomeIcon::ShowTimeLeft()
{
    if (!IsLocked())
        txtTimer->SetText(dailyRewardController().GetTimeLeftDailyReward());
}

void DailyRewardHomeIcon::OnBtnDailyRewardClick()
{
    soundController().PlayClickBtnAudio();
    ui().ShowScreen(ui().PopupDailyReward());
    services().PushEvent(TrackingEvent::ClickButton("homescreen_daily_reward"));
}

} // namespace Vexlo
