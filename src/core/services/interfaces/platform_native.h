/*
 * Lets callers open system dialogs without platform code; the player's answer comes back through a
 * `ResultCallback`.
 */
#pragma once

#include "core/services/interfaces/callbacks.h"

#include <cstddef>
#include <span>
#include <string_view>

namespace Vexlo
{

// The system's own dialogs and its share sheet.
class IPlatformNative
{
public:
    using Text = std::string_view;

    virtual ~IPlatformNative() = default;

    // The views own no text and need not end in a null character, so an implementation that uses
    // them after the call needs its own copy.
    virtual void Share(Text title, Text message) = 0;
    virtual void Share(Text title, Text message, std::span<const std::byte> pngImage) = 0;
    virtual void ShowPreloader() = 0;
    virtual void HidePreloader() = 0;
    virtual void SendMail(Text title, Text message, Text address) = 0;
    virtual void ShowConfirm(Text title, Text message, ResultCallback callback, Text positiveBtnText,
                             Text negativeBtnText) = 0;
    virtual void ShowAlert(Text title, Text message, ResultCallback callback, Text btnText) = 0;
};

} // namespace Vexlo
