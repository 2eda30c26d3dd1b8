#pragma once

#include "ui/toasts/base_toast.h"

namespace Engine
{
class CanvasGroup;
class RectTransform;
class Text;
} // namespace Engine

namespace Vexlo
{

// One line that fades in at the middle of the screen, rises a little and is gone.
class ToastNotify final : public BaseToast
{
public:
    RectTransform& RectTrans();
    CanvasGroup& CanvasGr();
    Text& TxtContent();

    ToastNotify& SetContent(std::string_view content);
    void ShowAdsNotReady();
    // A toast that is showing is not started again.
    void Show() override;
};

} // namespace Vexlo
