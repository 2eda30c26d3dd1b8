#pragma once

#include "core/registry/base_behaviour.h"

namespace Engine
{
class Toggle;
} // namespace Engine

namespace Vexlo
{

enum class SettingsToggleType
{
    Music,
    Sound,
    Vibration,
};

// Ties the toggle on its object to one of the player's switches.
class UISettingsToggle final : public _BaseBehaviour
{
public:
    explicit UISettingsToggle(SettingsToggleType type) : m_SettingsToggleType(type) {}

    Ref<Toggle> toggle;
    Ref<SceneObject> toggleOff;

    void OnAttach() override;
    void OnCreate() override;
    void OnEnable() override;

private:
    void OnToggleValueChange(bool value);
    bool& Setting() const;
    void AnnounceSound();

    SettingsToggleType m_SettingsToggleType;
};

} // namespace Vexlo
