/*
 * Builds the toast layer with its single notice, a plate that carries the CanvasGroup which
 * ToastNotify fades and the text it fills.
 */
#include "ui/kit/kit.h"
#include "ui/toasts/toast_group.h"

namespace Vexlo
{

ToastGroup& BuildToastGroup(SceneObject& parent)
{
    auto group = Kit::Layer(parent, "ToastGroup").With<ToastGroup>();
    auto toast = Kit::Plate(group, "ToastNotify", "notice", {820, 130}).With<CanvasGroup>().With<ToastNotify>();
    Kit::Label(toast, "txtContent", "", Kit::kMessage).Fill(50, 10, 50, 10);
    return *group;
}

} // namespace Vexlo
