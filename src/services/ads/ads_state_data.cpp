/*
 * Hands ad callbacks to the main thread's queue and keeps the loading flags, so a callback runs
 * after the code that answered it has moved on.
 */
#include "services/ads/ads_state_data.h"

#include "platform/log.h"
#include "platform/main_thread.h"

namespace Vexlo
{

AdsCallback AdsStateData::SafeInvoke(AdsCallback callback, AdsEventArgs result)
{
    if (callback)
        Platform::MainThread::Post([callback = std::move(callback), result] { callback(result); });
    return {};
}

Callback AdsStateData::SafeInvoke(Callback callback)
{
    if (callback)
        Platform::MainThread::Post(std::move(callback));
    return {};
}

void AdsStateData::DebugLog(std::string_view text)
{
    Platform::Log::Info("{}", text);
}

// Waiting callbacks stay in their slots; `LoadFullScreen` relies on this, as it stores `onLoad`
// before it resets.
void AdsStateData::Reset()
{
    isLoading = false;
    isLoaded = false;
    isWaitToShow = false;
}

void AdsStateData::EndLoad(bool hasAd)
{
    isLoading = false;
    isLoaded = hasAd;
}

} // namespace Vexlo
