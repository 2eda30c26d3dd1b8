/*
 * Switches the popup between the booster offer and its default face, and turns clicks on its two
 * buttons into signals. Neither handler hides the popup or touches the level; that is up to the
 * listeners of OnClose and OnRetry.
 */
#include "gameplay/popups/group_level_failed.h"

#include "core/services/services_controller.h"
#include "core/sound/sound_controller.h"
#include "progression/booster/group_booster_in_level_fail.h"
#include "services/tracking/level_detail_events.h"

namespace Vexlo
{

void GroupLevelFailed::OnCreate()
{
    BasePopup::OnCreate();
    SetEvent(btnClose, [this] { Close(); });
    SetEvent(btnRetry, [this] { Retry(); });
}

void GroupLevelFailed::ShowBoosterGroup(const std::vector<BoosterId>& boosterIds)
{
    groupBooster->Show(boosterIds);
    SetActive(groupDefault, false);
}

void GroupLevelFailed::HideBoosterGroup()
{
    // Sets both groups, so the result is the same whichever of them was up before.
    SetActive(groupBooster, false);
    SetActive(groupDefault, true);
}

GroupBoosterInLevelFail& GroupLevelFailed::GetGroupBooster() const
{
    return *groupBooster;
}

void GroupLevelFailed::Close()
{
    soundController().PlayExitBtnAudio();
    OnClose();
}

void GroupLevelFailed::Retry()
{
    soundController().PlayClickBtnAudio();
    services().PushEvent(TrackingEvent::ClickButton("losescreen_retry"));
    OnRetry();
}

} // namespace Vexlo
