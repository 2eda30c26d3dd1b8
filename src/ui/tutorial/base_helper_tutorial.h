#pragma once

#include "core/registry/base_behaviour.h"
#include "gameplay/config/helper_id.h"

namespace Vexlo
{

class BasePopupUnlockHelper;
class HelperButton;

// Teaches one helper: the level is paused for its announcement, and stays so until the player presses its button.
class BaseHelperTutorial : public _BaseBehaviour
{
public:
    Ref<BasePopupUnlockHelper> popupUnlockHelper;
    Ref<HelperButton> helperButton;
    HelperId helperId = HelperId::None;

    void StartTutorial();
    // Also runs, harmlessly, on every later press of the button.
    void CompleteHelper();

    void OnCreate() override;
    void OnDisable() override;

private:
    void PointAtButton();
};

BaseHelperTutorial& BuildHelperTutorial(SceneObject& parent, std::string name, HelperButton& button);

} // namespace Vexlo
