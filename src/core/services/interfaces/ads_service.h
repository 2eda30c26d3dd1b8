#pragma once

#include "core/services/interfaces/callbacks.h"

#include <string>
#include <string_view>

namespace Vexlo
{

enum class AdsEnum
{
    BANNER_TOP,
    BANNER_BOTTOM,
    INTERSTITIAL,
    REWARD
};

// The result of loading or showing an ad.
struct AdsEventArgs
{
    constexpr AdsEventArgs(bool success, std::string_view text, bool skip = true)
        : message(text), isSuccess(success), isSkip(skip)
    {}

    static const AdsEventArgs FAIL, FAIL_NO_ID, FAIL_NOT_LOADED, DONE, DONE_SKIP, DONE_NO_SKIP;

    std::string_view message; // A literal.
    bool isSuccess;
    bool isSkip; // False only when a reward was earned.
};

inline constexpr AdsEventArgs AdsEventArgs::FAIL{false, ""};
inline constexpr AdsEventArgs AdsEventArgs::FAIL_NO_ID{false, "Empty ads ID"};
inline constexpr AdsEventArgs AdsEventArgs::FAIL_NOT_LOADED{false, "Empty ads ID"};
inline constexpr AdsEventArgs AdsEventArgs::DONE{true, ""};
inline constexpr AdsEventArgs AdsEventArgs::DONE_SKIP{true, ""};
inline constexpr AdsEventArgs AdsEventArgs::DONE_NO_SKIP{true, "", false};

using AdsCallback = std::function<void(const AdsEventArgs&)>;

// Advertising. A result never arrives inside the call that asked for it.
class IAdsService
{
public:
    virtual ~IAdsService() = default;

    virtual std::string GetInfo(AdsEnum adsType) const = 0;
    virtual bool IsAcceptGDPR() const = 0;
    // A format that is loading or ready is not loaded twice.
    virtual void Load(AdsEnum adsType, AdsCallback loadCallback) = 0;
    // An interstitial succeeds when it has closed, a rewarded ad when the reward is earned.
    // A rewarded ad that is closed early gives no result at all.
    virtual void Show(AdsEnum adsType, AdsCallback showCallback) = 0;
    virtual void SetOnClick(AdsEnum adsType, Callback clickCallback) = 0;
    virtual bool IsLoaded(AdsEnum adsType) const = 0;
    virtual void Hide(AdsEnum adsType) = 0;
    // Expected revenue per thousand views.
    virtual double GetEcpm(AdsEnum adsType) const = 0;
    // In screen pixels.
    virtual float GetBannerHeight() const = 0;
};

} // namespace Vexlo
