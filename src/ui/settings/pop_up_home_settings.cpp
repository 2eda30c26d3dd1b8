/*
 * Fits the settings popup to the game's config each time it is shown, and answers its three action
 * buttons. The handlers are attached in OnStart; Show settles which switch rows are visible and
 * how tall the frame is before the base popup opens.
 */
#include "ui/settings/pop_up_home_settings.h"

#include "core/config/game.h"
#include "core/screens/ui_group.h"
#include "core/services/services_controller.h"
#include "core/sound/sound_controller.h"
#include "engine/canvas/button.h"
#include "progression/gift_code/popup_gift_code.h"

namespace Vexlo
{

namespace
{

constexpr float kHeightWithSwitches = 1271.f;
constexpr float kHeightWithoutSwitches = 867.f;

} // namespace

void PopUpHomeSettings::OnStart()
{
    SetEvent(btnPolicy, [this] { OpenPolicy(); });
    SetEvent(btnFeedback, [this] { SendFeedback(); });
    SetEvent(btnGiftCode, [this] { OpenGiftCode(); });
}

void PopUpHomeSettings::Show()
{
    // One enabled switch is enough for the tall frame: with sound on and vibration off the height
    // is 1271, with both off it is 867.
    const bool hasSwitches = game().enableSound || game().enableVibration;
    btnMusics->SetActive(false);
    btnSounds->SetActive(game().enableSound);
    btnVibration->SetActive(game().enableVibration);
    soundAndVibrationHolder->SetActive(hasSwitches);
    baseHolder->SetSize({baseHolder->size().x, hasSwitches ? kHeightWithSwitches : kHeightWithoutSwitches});
    BasePopup::Show();
}

void PopUpHomeSettings::OpenPolicy()
{
    soundController().PlayClickBtnAudio();
    services().OpenPrivacyPolicyURL();
}

void PopUpHomeSettings::SendFeedback()
{
    services().SaveLogToFile();
    services().SendMail("");
}

void PopUpHomeSettings::OpenGiftCode()
{
    soundController().PlayClickBtnAudio();
    ui().ShowScreen(ui().PopupGiftCode());
}

} // namespace Vexlo
