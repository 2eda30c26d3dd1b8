#pragma once

#include "core/screens/base_popup.h"

namespace Engine
{
class Button;
} // namespace Engine

namespace Vexlo
{

// The last popup after a loss: retry, or go home. The lose screen does either.
class GroupLevelFailed final : public BasePopup
{
public:
    Ref<Button> btnRetry;
    Ref<SceneObject> groupDefault;
    Signal<> OnClose;
    Signal<> OnRetry;

    void OnCreate() override;

private:
    void Close();
    void Retry();
};

GroupLevelFailed& BuildGroupLevelFailed(SceneObject& parent);

} // namespace Vexlo
