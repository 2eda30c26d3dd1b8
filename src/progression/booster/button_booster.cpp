/*
 * Shows one booster as a button whose look follows a single state. StateFromData works the state
 * out from the player's record and the config, ChangeState applies it, and presses switch between
 * usable and chosen or open the buying popup. Stock events and the end of a free period recompute
 * the state. The choice itself lives just in that state, so it is lost whenever the state is
 * recomputed.
 */
#include "progression/booster/button_booster.h"

#include "core/config/game_config.h"
#include "core/player/player_secret.h"
#include "core/screens/ui_group.h"
#include "core/sound/sound_controller.h"
#include "platform/clock.h"
#include "progression/booster/group_booster_popup.h"
#include "ui/tutorial/high_light_canvas.h"

namespace Vexlo
{

const BoosterConfigModel* ButtonBooster::ConfigModel() const
{
    return config().boosterConfig->GetBoosterConfigModelById(boosterId);
}

BoosterDataModel* ButtonBooster::DataModel() const
{
    return BoosterData::Find(boosterId);
}

PopupBuyBooster& ButtonBooster::buyPopup() const
{
    // The result is dereferenced without a test, so a popup for this id must exist before this is
    // called.
    return *Ref(ui().groupBoosterPopup->GetPopupBuyBoosterById(boosterId));
}

bool ButtonBooster::IsLevelReached() const
{
    return ConfigModel() && playerData().level >= ConfigModel()->unlockLevel;
}

bool ButtonBooster::IsTutorialDue() const
{
    return IsLevelReached() && DataModel() && !DataModel()->isCompleteTutorial;
}

void ButtonBooster::OnCreate()
{
    btn->onClick.Add(this, &ButtonBooster::OnPress);
    Observer::AddObserver(this, EventList::GamePlay::UPDATE_BOOSTER_UI, &ButtonBooster::OnBoosterChanged);
}

void ButtonBooster::OnShow()
{
    SetActiveTutorial(false);
    // The state is set before the button appears, so it never shows the look of its last use.
    UpdateUIState();
    SetActive(true);
}

void ButtonBooster::Dispose()
{
    // With the state at None, OnBoosterChanged ignores later stock events.
    ChangeState(State::None);
    SetActive(false);
}

void ButtonBooster::UpdateUIState()
{
    ChangeState(StateFromData());
}

ButtonBooster::State ButtonBooster::StateFromData() const
{
    const BoosterDataModel* stock = DataModel();
    // A free period is tested first, so it beats both the level lock and an empty stock. Without
    // one, an unlock level of 8 gives Locked at level 7; from level 8 on, a stock of 3 gives
    // Usable and a stock of 0 gives NeedBuy.
    if (stock && stock->IsInUnlimitedTime())
        return State::Unlimited;
    if (!stock || !IsLevelReached())
        return State::Locked;
    return stock->number > 0 ? State::Usable : State::NeedBuy;
}

void ButtonBooster::ChangeState(State newState)
{
    // Exactly one look is on afterwards, or none for State::None. Choosing a booster changes
    // nothing in the player's record.
    m_CurrentState = newState;
    SetActive(groupUsable, newState == State::Usable);
    SetActive(groupUsing, newState == State::Using);
    SetActive(groupLock, newState == State::Locked);
    SetActive(groupUnlimited, newState == State::Unlimited);
    SetActive(groupNeedBuy, newState == State::NeedBuy);

    if (newState == State::Locked && ConfigModel())
        txtCondition->SetText(fmt::format("Lv.{}", ConfigModel()->unlockLevel));
    else if (newState == State::Usable && DataModel())
        txtPool->SetText(std::to_string(DataModel()->number));
}

void ButtonBooster::OnUpdate()
{
    if (m_CurrentState != State::Unlimited)
        return;
    // Checked before the timer is written. If the state is still Unlimited, a stock entry exists
    // and its time had not run out, so DataModel() can be dereferenced below.
    if (StateFromData() != State::Unlimited)
        return UpdateUIState();
    const Platform::TimeSpan left = DataModel()->unlimitedExpiredTime - Platform::Clock::Now();
    txtTimer->SetText(fmt::format("{:02}:{:02}", left.minutes(), left.seconds()));
}

void ButtonBooster::OnBoosterChanged(const Observer::Data& data)
{
    // A hidden button must not come to count as selected.
    if (m_CurrentState != State::None && data.at(0).As<Vexlo::BoosterId>() == boosterId)
        UpdateUIState();
}

// A locked button plays the sound and does nothing else. An unlimited one already counts as
// selected, so a press just ends its tutorial.
void ButtonBooster::OnPress()
{
    soundController().PlayClickBtnAudio();
    if (m_CurrentState == State::Usable)
        ChangeState(State::Using);
    else if (m_CurrentState == State::Using)
        ChangeState(State::Usable);
    else if (m_CurrentState == State::Unlimited)
        ForceEndTutorial();
    else if (m_CurrentState == State::NeedBuy)
        ShowBuyingBoosterPopup();
}

void ButtonBooster::EndTutorial()
{
    SetActiveTutorial(false);
    // Without a stock entry there is nowhere to record the completion, but the hint and the
    // highlight still go.
    if (BoosterDataModel* stock = DataModel())
        stock->CompleteTutorial();
    Pool::Get<HighLightCanvas>().RemoveCurrentHighLight();
}

void ButtonBooster::ForceEndTutorial()
{
    EndTutorial();
    // Pressing an unlimited button does not change its state, so this flag is what tells the
    // waiting BoosterTutorial to go on.
    _isForceEndTutorial = true;
}

void ButtonBooster::ShowBuyingBoosterPopup()
{
    const auto onClose = [this](bool isBought) {
        // After a purchase the booster is chosen at once, provided that the button has already
        // moved from NeedBuy to Usable, as the event from BuyBooster makes it do.
        if (isBought && m_CurrentState == State::Usable)
            ChangeState(State::Using);
    };
    buyPopup().Show({this, onClose});
}

} // namespace Vexlo
