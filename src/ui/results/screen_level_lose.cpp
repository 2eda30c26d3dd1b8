/*
 * Runs what follows a lost level. SetUpLoseReason opens the popup for the reason, whose play-on
 * actions, paid or by ad, lead to Revive. The close and retry actions of groupLevelFailed lead to
 * GoHome and Retry instead. These two share one m_Exit, so once either is taken the other does
 * nothing until Show opens it again.
 */
#include "ui/results/screen_level_lose.h"

#include "core/config/game.h"
#include "core/config/game_config.h"
#include "core/events/event_dispatcher.h"
#include "core/lifecycle/event_controller.h"
#include "core/player/life_helper.h"
#include "core/screens/ui_group.h"
#include "engine/canvas/rect_transform.h"
#include "gameplay/config/game_play_config.h"
#include "gameplay/popups/group_level_failed.h"
#include "gameplay/popups/group_lose_reason.h"
#include "gameplay/popups/group_lose_reason_confirm.h"
#include "gameplay/timer/add_time_for_timer_data.h"
#include "progression/booster/group_booster_in_level_fail.h"
#include "ui/home/screen_home.h"
#include "ui/in_game/screen_in_game.h"
#include "ui/lives/pop_up_refill_lives.h"

namespace Vexlo
{

void ScreenLevelLose::OnCreate()
{
    const Ref self(this);
    groupLevelFailed->OnClose.Add(this, [=, this] { m_Exit.Take("losescreen_exit", [self] { self->GoHome(); }); });
    groupLevelFailed->OnRetry.Add(this, [=, this] { m_Exit.Take("losescreen_retry", [self] { self->Retry(); }); });
    // Giving up in either confirmation ends the offer to revive, though this screen stays up.
    // IsReviveOnOffer depends on this flag.
    for (const auto& confirm : {groupLoseReasonConfirmTimeUp, groupLoseReasonConfirmBoom})
        confirm->onGiveUp.Add(this, [this] { m_HasGivenUp = true; });

    // The time added comes from the game's own configuration here, and from the remote one when an
    // ad was watched. The bomb's actions pass an empty value, so no time is added.
    groupLoseReasonTimeUp->SetActionPlayOn([self] { self->Revive(config().gamePlayConfig->reviveTimeForTimer); });
    groupLoseReasonTimeUp->SetActionPlayOnAds(
        [self] { self->Revive(game().remoteConfigGameData.reviveConfig.timeTimeUpRevive); });
    groupLoseReasonBoom->SetActionPlayOn([self] { self->Revive({}); });
    groupLoseReasonBoom->SetActionPlayOnAds([self] { self->Revive({}); });
}

void ScreenLevelLose::Show()
{
    // These are left over from the last loss. Without the reset, an exit taken then would block
    // both ways out now.
    m_Exit.Open();
    m_HasGivenUp = false;
    // The confirmation popups hold the strip too, so it is switched on again whatever state it was
    // left in.
    iapShopScroll->object().SetActive(true);
    ScreenUI::Show();
}

void ScreenLevelLose::Hide()
{
    // A popup that went off with this object would still count as shown, and could take the focus.
    DisableAllScreen();
    ScreenUI::Hide();
}

void ScreenLevelLose::SetUpLoseReason(LoseReason reason)
{
    // Clears the chain first, so that a popup from an earlier step does not stay beside the new
    // one. None then leaves the chain empty, and any other reason but Boom is treated as time up.
    DisableAllScreen();
    if (reason == LoseReason::None)
        return;
    GroupLoseReason& popup = reason == LoseReason::Boom ? *groupLoseReasonBoom : *groupLoseReasonTimeUp;
    ui().ShowScreen(popup);
    // Only the height changes; the strip keeps its x.
    iapShopScroll->SetAnchoredPosition(
        {iapShopScroll->anchoredPosition().x, popup.IsEnableRewardAds() ? shopYWithAds : shopYNoAds});
}

bool ScreenLevelLose::IsReviveOnOffer() const
{
    return IsShow() && !m_HasGivenUp;
}

void ScreenLevelLose::DisableAllScreen()
{
    for (BasePopup* popup :
         std::initializer_list<BasePopup*>{&*groupLoseReasonTimeUp, &*groupLoseReasonConfirmTimeUp,
                                           &*groupLoseReasonBoom, &*groupLoseReasonConfirmBoom, &*groupLevelFailed})
        if (popup->object().activeSelf())
            popup->SetActive(false);
}

void ScreenLevelLose::Revive(std::optional<int> addedSeconds)
{
    Hide();
    ui().ShowScreen(ui().ScreenInGame());
    // The time is raised before the two events that set the game going again. An empty value skips
    // it, while 0 would still raise the event.
    if (addedSeconds)
        EventDispatcher::RaiseEvent(EventList::GamePlay::ADD_TIME_FOR_TIMER, AddTimeForTimerData{*addedSeconds});
    EventDispatcher::RaiseEvent(EventList::GamePlay::REVIVE_GAME);
    EventDispatcher::RaiseEvent(EventList::GamePlay::RESUME_GAME);
}

void ScreenLevelLose::Retry()
{
    if (!LifeHelper::CanPlay())
    {
        // Home comes first, so that the popup for refilling lives is shown after it and not
        // replaced by it.
        GoHome();
        ui().ShowScreen(ui().PopUpRefillLives());
        return;
    }
    // First, as the new level switches this screen off, and the choice goes with it.
    const std::vector<BoosterId> boosters = groupLevelFailed->GetGroupBooster().GetSelectedBoosters();
    EventController::RaiseEvent(EventList::GamePlay::NEW_GAME);
    // After NEW_GAME, so that the boosters go to the new level and not to the lost one.
    if (game().isHaveBooster)
        HandleBooster(boosters);
    Hide();
}

// Showing the home screen also loads the level behind it again.
void ScreenLevelLose::GoHome()
{
    Hide();
    ui().ShowScreen(ui().ScreenHome());
}

void ScreenLevelLose::HandleBooster(const std::vector<BoosterId>& boosters)
{
    BoosterPicker::UseBoosters(boosters);
}

} // namespace Vexlo
