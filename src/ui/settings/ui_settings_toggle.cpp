/*
 * Keeps one of the player's switches, its toggle and its off marker in step. Enabling loads the
 * stored value into the toggle; a change of the toggle writes it back, refreshes the marker and
 * raises the save event. Both paths go through Setting, which picks the stored field by type.
 */
#include "ui/settings/ui_settings_toggle.h"

#include "core/lifecycle/event_controller.h"
#include "core/player/player_secret.h"
#include "core/sound/sound_controller.h"
#include "engine/canvas/toggle.h"

namespace Vexlo
{

void UISettingsToggle::OnAttach()
{
    toggle = object().Get<Toggle>();
}

void UISettingsToggle::OnCreate()
{
    toggle->onValueChanged.Add(this, &UISettingsToggle::OnToggleValueChange);
}

void UISettingsToggle::OnEnable()
{
    const bool value = Setting();
    AnnounceSound();
    toggle->SetIsOn(value);
    OnToggleValueChange(value);
}

void UISettingsToggle::OnToggleValueChange(bool value)
{
    toggleOff->SetActive(!value);
    Setting() = value;
    AnnounceSound();
    soundController().PlayClickBtnAudio();
    EventController::RaiseEvent(EventList::SAVE_DATA);
}

// Returns a reference into the player data, so assigning to the result changes the stored value
// itself.
bool& UISettingsToggle::Setting() const
{
    PlayerSecret& player = playerData();
    if (m_SettingsToggleType == SettingsToggleType::Music)
        return player.musicOn;
    return m_SettingsToggleType == SettingsToggleType::Sound ? player.soundOn : player.vibrationOn;
}

void UISettingsToggle::AnnounceSound()
{
    if (m_SettingsToggleType == SettingsToggleType::Sound)
        EventController::RaiseEvent(EventList::GamePlay::ON_SOUND_SETTINGS, {this, Setting()});
}

} // namespace Vexlo
