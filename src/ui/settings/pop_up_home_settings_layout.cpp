/*
 * Builds the settings popup's object tree and fills in the references that PopUpHomeSettings works
 * through. The switch rows sit in a holder of their own inside the column of entries, so that the
 * popup can hide them together or one by one.
 */
#include "ui/kit/kit.h"
#include "ui/settings/pop_up_home_settings.h"
#include "ui/settings/ui_settings_toggle.h"

namespace Vexlo
{

namespace
{

SceneObject& BuildSwitchRow(SceneObject& holder, std::string name, std::string_view icon, std::string_view caption,
                            SettingsToggleType type)
{
    auto row = Kit::Plate(holder, std::move(name), "inset", {720, 176});
    Kit::Icon(row, icon, 104).Left(90);
    Kit::Label(row, "caption", caption, Kit::kBody.Sized(54)).Size(300, 80).Left(318).AlignLeft();
    auto toggle = Kit::Switch(row, "toggle").Right(140).With<UISettingsToggle>(type);
    // UISettingsToggle shows this child whenever the switch is off, so it must be set before the
    // first change of the toggle is handled.
    toggle->toggleOff = toggle.object().FindChild("toggleOff");
    return row;
}

} // namespace

PopUpHomeSettings& BuildPopUpHomeSettings(SceneObject& parent)
{
    auto popup = Kit::Screen<PopUpHomeSettings>(parent);
    // The height starts at 0 because Show gives baseHolder its real one, 1271 or 867, on each
    // opening.
    auto panel = Kit::PopupFrame(*popup, "Settings", {900, 0});
    popup->baseHolder = panel;
    auto column = Kit::Column(panel, "entries", 36).At(0, -28);

    auto switches = Kit::Column(column, "soundAndVibrationHolder", 20);
    popup->soundAndVibrationHolder = switches;
    popup->btnMusics = BuildSwitchRow(switches, "btnMusics", "music", "Music", SettingsToggleType::Music);
    popup->btnSounds = BuildSwitchRow(switches, "btnSounds", "sound", "Sound", SettingsToggleType::Sound);
    popup->btnVibration =
        BuildSwitchRow(switches, "btnVibration", "vibration", "Vibration", SettingsToggleType::Vibration);

    const Vec2 size{720, 156};
    popup->btnGiftCode = Kit::IconTextButton(column, "btnGiftCode", "gift", "Gift Code", Kit::Tone::Gold, size);
    popup->btnFeedback = Kit::IconTextButton(column, "btnFeedback", "mail", "Feedback", Kit::Tone::Blue, size);
    popup->btnPolicy = Kit::IconTextButton(column, "btnPolicy", "shield", "Privacy Policy", Kit::Tone::Blue, size);
    return *popup;
}

} // namespace Vexlo
