#pragma once

#include "core/prelude.h"
#include "platform/native_dialog.h"

namespace Engine
{
class Button;
class Text;
} // namespace Engine

namespace Vexlo
{

// Draws the system's current dialog above the whole game, and reports its presses.
class NativeDialogView final : public Component
{
public:
    struct Choice
    {
        Ref<Button> button;
        Ref<Text> caption;
    };

    void OnLateUpdate() override;

private:
    void Rebuild(const Platform::NativeDialog* dialog);
    void UpdateChoice(const Choice& choice, const Platform::DialogButton& model) const;
    // Fills `m_Sheet` and `m_Choices`.
    void LayOut(const Platform::NativeDialog& dialog);

    Platform::NativeDialogs::Id m_ShownId = 0;
    Ref<SceneObject> m_Sheet;
    std::vector<Choice> m_Choices;
};

// On a canvas of its own.
NativeDialogView& BuildNativeDialogView();

} // namespace Vexlo
