/*
 * Turns the banked coins into a share of the capacity and shows it on a button that opens the
 * popup. `UpdateUI` goes through `ShowProcess`, which sets the bar and the labels from the same
 * share, so they agree. It runs when the button is enabled, when the bank is reset and when a coin
 * effect plays.
 */
#include "progression/piggy_bank/piggy_bank_home_button.h"

#include "core/events/event_dispatcher.h"
#include "core/player/player_secret.h"
#include "core/sound/sound_controller.h"
#include "engine/canvas/image.h"
#include "progression/piggy_bank/piggy_bank_config.h"
#include "progression/piggy_bank/popup_piggy_bank.h"
#include "ui/effects/ui_currency_effect.h"

namespace Vexlo
{

void PiggyBankHomeButton::OnStart()
{
    object().Require<Button>().onClick.Add(this, &PiggyBankHomeButton::OpenPopup);
    EventDispatcher::RegisterListener(this, EventList::PiggyBank::ON_PIGGY_BANK_RESET, [this] { UpdateUI(); });
}

void PiggyBankHomeButton::OpenPopup()
{
    soundController().PlayClickBtnAudio();
    PopupPiggyBank& popup = Pool::Get<PopupPiggyBank>();
    // Set before `Show`, which reads it to decide whether the next level is offered.
    popup.piggyBankPosition = isEndGameBtn ? PiggyBankPosition::Endgame : PiggyBankPosition::Home;
    popup.Show();
}

void PiggyBankHomeButton::UpdateUI(bool showUpdateProcessAnim, float startProcess, float endProcess)
{
    if (!config().piggyBankConfig)
        return;
    if (!showUpdateProcessAnim)
        return ShowProcess(config().piggyBankConfig->ShareOfCapacity(playerData().dataPiggyBank.piggyBankCoin));
    ShowProcess(startProcess);
    ShowProcess(endProcess);
}

void PiggyBankHomeButton::PlayAddCoinEffect(int startValue, int endValue)
{
    currencyEffect->PlayEffectOnly(EffectType::Gold);
    const PiggyBankConfig& rules = *config().piggyBankConfig;
    UpdateUI(true, rules.ShareOfCapacity(startValue), rules.ShareOfCapacity(endValue));
}

void PiggyBankHomeButton::ShowProcess(float process)
{
    SetProcess(process);
    CheckShowButtonState(process);
}

// The switch is at exactly 1: a share of 0.99 keeps the name, and 1 swaps it for the full label
// and the dot.
void PiggyBankHomeButton::CheckShowButtonState(float process)
{
    SetActive(txtName, process < 1.f);
    SetActive(m_objFull, process >= 1.f);
    SetActive(m_objFullNoti, process >= 1.f);
}

void PiggyBankHomeButton::SetProcess(float process)
{
    progressSlider->SetFillAmount(process);
}

} // namespace Vexlo
