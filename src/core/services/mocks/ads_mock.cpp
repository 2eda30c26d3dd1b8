/*
 * Answers ad requests through the caller's callback, without an ad network.
 */
#include "core/services/mocks/ads_mock.h"

#include "platform/device.h"
#include "services/ads/ads_state_data.h"

namespace Vexlo
{

void AdsMock::Load(AdsEnum, AdsCallback loadCallback)
{
    AdsStateData::SafeInvoke(std::move(loadCallback), m_IsTestLoaded ? AdsEventArgs::DONE : AdsEventArgs::FAIL);
}

void AdsMock::Show(AdsEnum, AdsCallback showCallback)
{
    // Reports a full view even where IsLoaded says false.
    AdsStateData::SafeInvoke(std::move(showCallback), AdsEventArgs::DONE_NO_SKIP);
}

float AdsMock::GetBannerHeight() const
{
    // At 320 dots per inch the height is 320 * 0.3125 = 100 dots.
    constexpr float kStandardBannerInches = 50.f / 160.f;
    return Platform::Device::dotsPerInch() * kStandardBannerInches;
}

} // namespace Vexlo
