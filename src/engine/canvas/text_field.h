#pragma once

#include "engine/base/signal.h"
#include "engine/canvas/selectable.h"
#include "engine/canvas/text.h"

namespace Engine
{

// One line of typed text. A tap gives it the keyboard; Enter, Escape or a press elsewhere takes that away.
class TextField final : public Selectable
{
public:
    // `label` shows the text, and belongs on an object below the field's.
    explicit TextField(Text& label);

    // Shown while the field is empty and has no focus.
    Ref<SceneObject> placeholder;
    size_t characterLimit = 32;

    Signal<const std::string&> onValueChanged;
    Signal<const std::string&> onSubmit;

    const std::string& text() const { return m_Label->text(); }
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text) { m_Label->SetText(text); }

    void Paint(Painter& painter) override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    void OnTapped() override { m_IsFocused = true; }
    void ReadKeyboard();

    Ref<Text> m_Label;
    bool m_IsFocused = false;
};

} // namespace Engine
