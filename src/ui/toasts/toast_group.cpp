/*
 * Hides the toasts once the group is located; that first pass also fills the cached list, while
 * the toasts are still active.
 */
#include "ui/toasts/toast_group.h"

namespace Vexlo
{

void ToastGroup::LocateGroup()
{
    Group::LocateGroup();
    HideAllToast();
}

const std::vector<Ref<BaseToast>>& ToastGroup::ListToast()
{
    using List = std::vector<Ref<BaseToast>>;
    return SingleCreateIfNotExist<List>("ListToast", [this] {
        const std::vector<BaseToast*> toasts = object().GetAllInChildren<BaseToast>();
        return List(toasts.begin(), toasts.end());
    });
}

ToastNotify& ToastGroup::Notify()
{
    // A toast is inactive whenever it is not showing, so a search of active children alone would
    // miss it.
    return *Ref(SingleGetChild<ToastNotify>(Search::IncludeInactive));
}

void ToastGroup::HideAllToast()
{
    for (const Ref<BaseToast>& toast : ListToast())
        toast->Hide();
}

} // namespace Vexlo
