/*
 * Sets the height of a UI strip, and switches the strip off on enabling if the player has no ads.
 */
#include "services/ads/banner_ads_ui.h"

#include "core/player/player_secret.h"
#include "engine/canvas/rect_transform.h"

namespace Vexlo
{
namespace
{

constexpr float kLeastHeight = 100.f;
constexpr float kGreatestHeight = 400.f;

} // namespace

void BannerAdsUI::SetSize(float size)
{
    // A height of 50 becomes 100 and 450 becomes 400; the width stays.
    if (RectTransform* rect = object().Get<RectTransform>())
        rect->SetSizeDelta({rect->sizeDelta().x, std::clamp(size, kLeastHeight, kGreatestHeight)});
}

void BannerAdsUI::OnEnable()
{
    if (playerData().isNoAds)
        SetActive(false);
}

} // namespace Vexlo
