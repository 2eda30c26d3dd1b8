#include "ui/native/native_dialog_view.h"

#include "engine/canvas/button.h"
#include "engine/canvas/text.h"
#include "engine/scene/object_pool.h"

#include <fmt/format.h>

namespace Vexlo
{

namespace Dialogs = Platform::NativeDialogs;

void NativeDialogView::OnLateUpdate()
{
    const Platform::NativeDialog* dialog = Dialogs::current();
    if (std::exchange(m_ShownId, Dialogs::currentId()) != Dialogs::currentId())
        Rebuild(dialog);
    for (size_t i = 0; i < m_Choices.size(); ++i)
        UpdateChoice(m_Choices[i], dialog->buttons[i]);
}

void NativeDialogView::Rebuild(const Platform::NativeDialog* dialog)
{
    if (m_Sheet)
        ObjectPool::Recycle(*std::exchange(m_Sheet, nullptr));
    m_Choices.clear();
    if (!dialog)
        return;

    LayOut(*dialog);
    for (size_t i = 0; i < m_Choices.size(); ++i)
        m_Choices[i].button->onClick.Add(this, [name = dialog->buttons[i].name] { Dialogs::Press(name); });
}

void NativeDialogView::UpdateChoice(const Choice& choice, const Platform::DialogButton& model) const
{
    const double wait = Dialogs::SecondsUntilEnabled(model);
    choice.button->SetInteractable(wait <= 0);
    choice.caption->SetText(wait <= 0 ? model.label : fmt::format("{} ({:.0f})", model.label, std::ceil(wait)));
}

} // namespace Vexlo
