/*
 * Edits a label from the keyboard and draws a blinking caret behind its last character. Each
 * update first settles whether the field still has the focus and only then reads keys. The edit is
 * made on a copy of the text, which SetText writes to the label and reports if it differs.
 */
#include "engine/canvas/text_field.h"

#include "engine/canvas/event_system.h"
#include "engine/canvas/font.h"
#include "engine/canvas/painter.h"
#include "engine/canvas/utf8.h"
#include "engine/input/input.h"
#include "engine/loop/time.h"

namespace Engine
{
namespace
{

constexpr double kBlinkSeconds = 1.0;
// In ems.
const Vec2 kCaretSize{0.08f, 1.f};

} // namespace

TextField::TextField(Text& label) : m_Label(label)
{
    pressedScale = Vec2(1.f);
    // Typed angle brackets must show as they are, not act as tags.
    label.SetRichText(false);
}

void TextField::SetText(std::string_view text)
{
    if (text == m_Label->text())
        return;
    m_Label->SetText(text);
    // Listeners get a copy, so one that changes the label does not alter the string it was given.
    onValueChanged(std::string(m_Label->text()));
}

void TextField::Paint(Painter& painter)
{
    // The caret shows during the first half of each second.
    if (!m_IsFocused || std::fmod(Time::unscaledTime(), kBlinkSeconds) > kBlinkSeconds / 2)
        return;
    const TextLayout& layout = m_Label->Layout();
    // Lifts the caret's centre half a capital's height above the pen. The layout's own font size
    // is used because the label may have shrunk its text.
    const Vec2 fromPen = Vec2(kCaretSize.x, Font::kCapHeight / 2.f) * layout.fontSize();
    const Vec2 onLabel = m_Label->rectTransform().rect().min + layout.endPen() + fromPen;
    // The label is an object of its own, so the point goes through world space to reach this one.
    const Vec2 centre = object().InverseTransformPoint(m_Label->object().TransformPoint({onLabel, 0.f}));
    painter.DrawRect(Rect::Around(centre, kCaretSize * layout.fontSize()), m_Label->color());
}

void TextField::OnUpdate()
{
    const bool isPressedElsewhere =
        Input::wasPointerPressed() && EventSystem::HandlerAt(Input::pointerPosition()) != this;
    // Dropping the focus first keeps text typed in the same frame out of the field.
    if (isPressedElsewhere || Input::WasKeyPressed(Key::Escape))
        m_IsFocused = false;
    if (m_IsFocused && EventSystem::enabled())
        ReadKeyboard();
    if (placeholder)
        placeholder->SetActive(text().empty() && !m_IsFocused);
}

void TextField::OnDisable()
{
    Selectable::OnDisable();
    m_IsFocused = false;
}

void TextField::ReadKeyboard()
{
    std::string edited = text() + Input::typedText();
    if (Input::WasKeyPressed(Key::Backspace))
        Utf8::PopBack(edited);
    // The limit counts characters, not bytes, and what is over it is cut from the end.
    while (Utf8::Length(edited) > characterLimit)
        Utf8::PopBack(edited);
    // Comes before the submit, so listeners hear of the last change first.
    SetText(edited);

    if (Input::WasKeyPressed(Key::Enter))
    {
        m_IsFocused = false;
        onSubmit(edited);
    }
}

} // namespace Engine
