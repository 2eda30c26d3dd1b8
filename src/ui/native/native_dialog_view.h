#pragma once

#include "core/prelude.h"
#include "platform/native_dialog.h"

namespace Vexlo
{

// Draws the system's current dialog above the whole game, and reports its presses.
class NativeDialogView final : public Component
{
public:
    void OnLateUpdate() override;

private:
    SceneObject& LayOut(const Platform::NativeDialog& dialog);

    Platform::NativeDialogs::Id m_ShownId = 0;
    Ref<SceneObject> m_Sheet;
};

// On a canvas of its own.
NativeDialogView& BuildNativeDialogView();

} // namespace Vexlo
