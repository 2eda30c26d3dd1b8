#pragma once

#include "core/lifecycle/controller.h"
#include "ui/toasts/toast_notify.h"

namespace Vexlo
{

// Holds the toasts, above all screens.
class ToastGroup final : public Group
{
public:
    void LocateGroup() override;

    // The toasts that were active when it was first asked for.
    const std::vector<Ref<BaseToast>>& ListToast();
    ToastNotify& Notify();
    void HideAllToast();
};

ToastGroup& BuildToastGroup(SceneObject& parent);

} // namespace Vexlo
