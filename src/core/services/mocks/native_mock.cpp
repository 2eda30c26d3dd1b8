/*
 * Turns requests for sharing, mail and dialogs into log lines, so that callers can run without a
 * native platform layer. Requests that expect an answer get true through their callback.
 */
#include "core/services/mocks/native_mock.h"

#include "core/prelude.h"

namespace Vexlo
{
namespace
{

// Writes two lines, the kind of request first, then its texts.
void LogRequest(std::string_view request, std::string_view title, std::string_view message)
{
    Log::Info("{}", request);
    Log::Info("{} : {}", title, message);
}

} // namespace

void NativeMock::Share(Text title, Text message)
{
    LogRequest("Share", title, message);
}

void NativeMock::Share(Text title, Text message, std::span<const std::byte>)
{
    // The image bytes leave no trace in the log.
    LogRequest("Share image", title, message);
}

void NativeMock::ShowPreloader()
{
    Log::Info("ShowPreloader");
}

void NativeMock::HidePreloader()
{
    Log::Info("HidePreloader");
}

void NativeMock::SendMail(Text title, Text message, Text)
{
    LogRequest("SendMail", title, message);
}

void NativeMock::ShowConfirm(Text title, Text message, ResultCallback callback, Text, Text)
{
    LogRequest("ShowConfirm", title, message);
    // The answer is fixed, so a caller's path for a refusal does not run with this class.
    SafeInvoke(callback, true);
}

void NativeMock::ShowAlert(Text title, Text message, ResultCallback callback, Text)
{
    LogRequest("ShowAlert", title, message);
    SafeInvoke(callback, true);
}

} // namespace Vexlo
