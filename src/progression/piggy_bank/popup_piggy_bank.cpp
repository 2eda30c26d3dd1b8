/*
 * Shows the saved coins against the two steps and offers the purchase or, on the home tab, the
 * next level. `Show` first brings the saved amount within the capacity, then redraws the number,
 * bar, guide and marks, so each opening follows the current configuration. The reset event closes
 * the popup after a pay-out.
 */
#include "progression/piggy_bank/popup_piggy_bank.h"

#include "core/events/event_dispatcher.h"
#include "core/player/player_secret.h"
#include "core/sound/sound_controller.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "progression/piggy_bank/piggy_bank_config.h"
#include "ui/home/screen_home.h"
#include "ui/home/tab_home.h"

namespace Vexlo
{

void PopupPiggyBank::OnStart()
{
    SetEvent(m_btnNext, &PopupPiggyBank::PlayNextLevel);
    EventDispatcher::RegisterListener(this, EventList::PiggyBank::ON_PIGGY_BANK_RESET, [this] { Hide(); });
}

void PopupPiggyBank::PlayNextLevel()
{
    soundController().PlayClickBtnAudio();
    Hide();
    Pool::Get<ScreenHome>().tabHome->PlayBtnFunction();
}

void PopupPiggyBank::Show()
{
    BasePopup::Show();
    // A reference, so the clamp also changes the saved record: 1200 coins under a capacity of 1000
    // become 1000 for good. A negative amount is raised to 0 for display only.
    int& coins = playerData().dataPiggyBank.piggyBankCoin;
    coins = std::min(coins, config().piggyBankConfig->capacity());
    ShowCoins(std::max(coins, 0));
    ShowGuide(coins);
    SetPositionStep();
}

void PopupPiggyBank::ShowCoins(int coins)
{
    const PiggyBankConfig& rules = *config().piggyBankConfig;
    m_txt_piggyCoinCurrent->SetText(std::to_string(coins));
    m_txt_steps[0]->SetText(std::to_string(rules.forSaleFrom()));
    m_txt_steps[1]->SetText(std::to_string(rules.capacity()));
    m_imgProcess->SetFillAmount(rules.ShareOfCapacity(coins));
}

// With a sale from 500 and a capacity of 1000, 499 asks for more levels, 500 offers a choice and
// 1000 says full. On the win screen, an amount below the sale mark shows neither footer.
void PopupPiggyBank::ShowGuide(int coins)
{
    const PiggyBankConfig& rules = *config().piggyBankConfig;
    const bool isForSale = coins >= rules.forSaleFrom();
    SetActive(m_objPrice, isForSale);
    SetActive(m_objLevel, !isForSale && piggyBankPosition == PiggyBankPosition::Home);
    m_txt_level->SetText(fmt::format("Level {}", playerData().level));

    if (!isForSale)
        m_txt_guide->SetText("Complete levels to add more golds to Piggy Bank");
    else if (coins < rules.capacity())
        m_txt_guide->SetText("You can open Piggy Bank now!\n Or you can keep collecting coins to get more");
    else
        m_txt_guide->SetText("Piggy Bank is full\n Open it now");
}

void PopupPiggyBank::SetPositionStep()
{
    const PiggyBankConfig& rules = *config().piggyBankConfig;
    const float width = m_imgProcess->rectTransform().size().x;
    for (size_t step = 0; step < steps.size(); ++step)
    {
        // A share of 0.5 on the 680 wide bar puts the mark at x = 340. `goldPiggySteps` needs an
        // entry for each mark.
        const float x = width * rules.ShareOfCapacity(rules.goldPiggySteps[step]);
        steps[step]->SetAnchoredPosition({x, steps[step]->anchoredPosition().y});
    }
}

} // namespace Vexlo
