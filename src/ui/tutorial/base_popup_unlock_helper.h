#pragma once

#include "core/screens/base_popup.h"

namespace Vexlo
{

// Announces a helper that the level has unlocked.
class BasePopupUnlockHelper final : public BasePopup
{
public:
    Ref<Button> btnNext;
    // Whichever button closes it.
    Signal<> OnClose;

    void OnCreate() override;

private:
    void Close();
};

} // namespace Vexlo
