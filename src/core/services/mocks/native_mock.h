#pragma once

#include "core/services/interfaces/platform_native.h"

namespace Vexlo
{

// Writes each request to the log, and answers every question with yes.
class NativeMock : public IPlatformNative
{
public:
    void Share(Text title, Text message) override;
    void Share(Text title, Text message, std::span<const std::byte>) override;
    void ShowPreloader() override;
    void HidePreloader() override;
    void SendMail(Text title, Text message, Text) override;
    void ShowConfirm(Text title, Text message, ResultCallback callback, Text, Text) override;
    void ShowAlert(Text title, Text message, ResultCallback callback, Text) override;
};

using EditorNativeMock = NativeMock;
using AndroidNativeMock = NativeMock;
using IOSNativeMock = NativeMock;

} // namespace Vexlo
