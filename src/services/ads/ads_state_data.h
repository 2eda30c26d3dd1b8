#pragma once

#include "core/services/interfaces/ads_service.h"

namespace Vexlo
{

// The load and show state of one full-screen format.
struct AdsStateData
{
    // These run the callback, if there is one, at the next pump of the main thread's queue.
    // They return an empty callback, for the slot that this one came from.
    static AdsCallback SafeInvoke(AdsCallback callback, AdsEventArgs result);
    static Callback SafeInvoke(Callback callback);

    static void DebugLog(std::string_view text);
    void Reset();
    void EndLoad(bool hasAd);
    // These answer whoever is waiting, once.
    void AnswerLoad(AdsEventArgs result) { onLoad = SafeInvoke(std::move(onLoad), result); }
    void AnswerShow(AdsEventArgs result) { onShow = SafeInvoke(std::move(onShow), result); }

    AdsCallback onLoad;
    AdsCallback onShow;
    Callback onClick;
    bool isLoading = false;
    bool isLoaded = false;
    bool isWaitToShow = false;
};

} // namespace Vexlo
