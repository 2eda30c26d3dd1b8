/*
 * Swaps the sheet on the screen whenever the id of the system's current dialog changes, and leaves
 * it empty when there is none.
 */
#include "ui/native/native_dialog_view.h"

#include "engine/scene/object_pool.h"

namespace Vexlo
{

namespace Dialogs = Platform::NativeDialogs;

void NativeDialogView::OnLateUpdate()
{
    if (std::exchange(m_ShownId, Dialogs::currentId()) == Dialogs::currentId())
        return;
    if (m_Sheet)
        ObjectPool::Recycle(*std::exchange(m_Sheet, nullptr));
    if (const Platform::NativeDialog* dialog = Dialogs::current())
        m_Sheet = LayOut(*dialog);
}

} // namespace Vexlo
