#pragma once

#include "core/screens/base_popup.h"
#include "ui/results/level_exit.h"

namespace Engine
{
class Button;
} // namespace Engine

namespace Vexlo
{

class GroupCurrencyResult;

// Pauses the level while it is open. Quitting from it costs a life.
class PopupPauseGame final : public BasePopup
{
public:
    Ref<Button> btnQuit;
    Ref<Button> btnResume;
    Ref<GroupCurrencyResult> groupCurrencyResult;

    void Show() override;
    void OnHideClick() override;
    void UpdateUI();

    void OnCreate() override;

private:
    void Resume();
    void Quit();
    void LeaveLevel();

    LevelExit m_Exit;
};

PopupPauseGame& BuildPopupPauseGame(SceneObject& parent);

} // namespace Vexlo
