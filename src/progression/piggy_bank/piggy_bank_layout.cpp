/*
 * Builds the piggy bank's button and popup from `Kit` parts and stores the parts in their
 * components, which later fill in the changing texts, bar fills and visibility. `UpdateUI` and
 * `Show` create nothing themselves, so they depend on the references set here.
 */
#include "progression/piggy_bank/piggy_bank_home_button.h"
#include "progression/piggy_bank/popup_piggy_bank.h"
#include "progression/shop/iap_consumable_id.h"
#include "progression/shop/pack_layout.h"
#include "ui/effects/ui_currency_effect.h"

namespace Vexlo
{
namespace
{

// Shared by the level button and the price, which take the same spot. `ShowGuide` never shows
// both.
constexpr float kFootY = 170.f;

// Needs `m_imgProcess` to be set, as the mark becomes its child. The mark is anchored to the bar's
// left end because `SetPositionStep` later writes x as a distance from there and keeps y.
void BuildStep(PopupPiggyBank& popup, size_t step, std::string_view icon)
{
    auto mark = Kit::Box(popup.m_imgProcess->object(), "step").Left(0);
    Kit::Icon(mark, icon, 92).At(0, 4);
    popup.m_txt_steps[step] = Kit::Label(mark, "m_txt_step", "", Kit::kNumber.Sized(42)).Size(160, 60).At(0, -70);
    popup.steps[step] = mark;
}

} // namespace

Kit::Widget<PiggyBankHomeButton> BuildPiggyBankButton(SceneObject& parent, std::string name, SceneObject* coinSource)
{
    auto button = Kit::FeatureButton(parent, std::move(name), "shop/piggy", "", Kit::Tone::Green).Off();
    button.object().FindChild("tag")->SetActive(false);
    auto bank = button.With<PiggyBankHomeButton>();

    auto bar = Kit::Bar(button, "progressSlider", {180, 54}, Kit::Tone::Gold).Bottom(0, 32);
    bank->progressSlider = bar;
    bank->m_objNotFull = bar;
    // This label and the next fill the same space, and `CheckShowButtonState` shows one at a time.
    bank->txtName = Kit::Label(bar, "txtName", "Piggy", Kit::kSmall).Fill(14, 0, 14, 0);
    bank->m_objFull = Kit::Label(bar, "m_objFull", "FULL", Kit::kSmall).Fill(14, 0, 14, 0);
    bank->m_objFullNoti = Kit::Dot(button, "m_objFullNoti").TopRight(24, 26);

    // Passing a coin source is what makes this the win screen's button, so the popup opened from
    // it gets `Endgame` and offers no next level.
    bank->isEndGameBtn = coinSource != nullptr;
    bank->currencyEffect = AddCoinFlight(button, &button.object());
    if (coinSource)
        bank->currencyEffect->startPos = coinSource;
    return bank;
}

PopupPiggyBank& BuildPopupPiggyBank(SceneObject& parent, SceneObject& coinCounter)
{
    auto popup = Kit::Screen<PopupPiggyBank>(parent);
    auto panel = Kit::PopupFrame(*popup, "Piggy Bank", {920, 1370});
    Kit::Rays(panel, 660, Kit::kAmber).Top(0, 380);
    Kit::Icon(panel, "shop/piggy", 500).Top(0, 360);
    popup->m_txt_piggyCoinCurrent = Kit::Counter(panel, "m_txt_piggyCoinCurrent", "coin", {330, 104}).Top(16, 630);

    popup->m_imgProcess = Kit::Bar(panel, "m_imgProcess", {680, 68}, Kit::Tone::Gold).Top(-20, 770);
    BuildStep(*popup, 0, "coin");
    BuildStep(*popup, 1, "coin_pile");
    popup->m_txt_guide = Kit::Label(panel, "m_txt_guide", "", Kit::kBody.Sized(46)).Size(740, 200).Top(0, 995);

    auto level = Kit::Box(panel, "m_objLevel").Bottom(0, kFootY);
    auto next = Kit::TextButton(level, "m_btnNext", "");
    popup->m_objLevel = level;
    popup->m_btnNext = next;
    popup->m_txt_level = Kit::Caption(next).Named("m_txt_level");

    popup->m_objPrice = Kit::Box(panel, "m_objPrice").Bottom(0, kFootY);
    BuildBuyButton(*popup->m_objPrice, IAPConsumableID::PIGGY_BANK, {IAPPosition::Home, coinCounter});
    return *popup;
}

} // namespace Vexlo
