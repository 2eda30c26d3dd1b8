#pragma once

#include "core/screens/base_popup.h"

namespace Engine
{
class Button;
class RectTransform;
class Toggle;
} // namespace Engine

namespace Vexlo
{

// The player's switches, and the ways to the privacy policy, to support and to gift codes.
class PopUpHomeSettings final : public BasePopup
{
public:
    Ref<Button> btnPolicy;
    Ref<Button> btnFeedback;
    Ref<Toggle> btnVibrationCheat; // Not used.
    Ref<Button> btnGiftCode;
    Ref<SceneObject> soundAndVibrationHolder;
    Ref<SceneObject> btnMusics;
    Ref<SceneObject> btnSounds;
    Ref<SceneObject> btnVibration;
    Ref<RectTransform> baseHolder;

    void Show() override;

    void OnStart() override;

private:
    void OpenPolicy();
    void SendFeedback();
    void OpenGiftCode();

    [[maybe_unused]] int _countTapVibration = 0;
};

PopUpHomeSettings& BuildPopUpHomeSettings(SceneObject& parent);

} // namespace Vexlo
