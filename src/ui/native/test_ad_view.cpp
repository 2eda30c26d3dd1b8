/*
 * Keeps the drawn ads in step with the state of the ad model. Each late update compares serial
 * numbers, and a sheet is laid out again only when its serial changes. The banner's scale and the
 * reward countdown are refreshed every time.
 */
#include "ui/native/test_ad_view.h"

#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/scene/object_pool.h"
#include "platform/run_state.h"

namespace Vexlo
{

bool TestAdView::Sheet::TurnTo(int newSerial)
{
    // Going from 0 to 3 gives true, 3 to 3 false, 3 to 4 recycles and gives true, and 3 to 0 only
    // recycles. After true the caller must fill in the object.
    if (std::exchange(serial, newSerial) == newSerial)
        return false;
    if (object)
        ObjectPool::Recycle(*std::exchange(object, nullptr));
    return newSerial != 0;
}

void TestAdView::OnLateUpdate()
{
    const Model& model = Platform::RunState<Model>();
    UpdateBanner(model);
    UpdateFullScreenAd(model);
}

void TestAdView::UpdateBanner(const Model& model)
{
    // A full-screen ad counts as no banner, so the strip is taken down and laid out anew
    // afterwards.
    const Model::Banner* banner = model.fullScreenAd() ? nullptr : model.banner();
    if (m_Banner.TurnTo(banner ? banner->serial : 0))
        m_Banner.object = LayOutBanner(*banner);
    if (!banner)
        return;
    const float pixels = model.adaptiveBannerHeight() * model.screenDensity();
    // A height of 50 at density 3 is 150 pixels; at a canvas scale of 1.25 that is 120 units, or
    // about 0.89 of the laid-out 135.
    m_Banner.object->SetLocalScale(pixels / object().Require<Canvas>().scaleFactor() / kBannerSize.y);
}

void TestAdView::UpdateFullScreenAd(const Model& model)
{
    const Model::FullScreenAd* ad = model.fullScreenAd();
    if (m_FullScreenAd.TurnTo(ad ? ad->serial : 0))
    {
        m_FullScreenAd.object = LayOutFullScreenAd(*ad);
        m_BtnCloseAd->onClick.Add(this, [] { Platform::RunState<Model>().CloseFullScreenAd(); });
    }
    // The countdown's parts are laid out for rewarded ads only.
    if (ad && ad->format == Platform::AdFormat::Rewarded)
        UpdateCountdown(model.secondsUntilReward());
}

void TestAdView::UpdateCountdown(double secondsLeft)
{
    m_CountdownBar->SetFillAmount(static_cast<float>(1 - secondsLeft / Model::kRewardSeconds));
    // Rounded up, so 0.2 seconds still reads 1 and the number never shows 0.
    m_TxtCountdown->SetText(secondsLeft > 0 ? fmt::format("Reward in {:.0f}", std::ceil(secondsLeft))
                                            : "Close to get your reward");
}

} // namespace Vexlo
