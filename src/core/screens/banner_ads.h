#pragma once

#include "core/prelude.h"
#include "engine/canvas/rect_transform.h"

namespace Vexlo
{

// A plain strip that stands where the advertising banner would.
class BannerAds : public Component
{
public:
    void SetBannerHeight(float height)
    {
        RectTransform& rect = object().Require<RectTransform>();
        rect.SetSizeDelta({rect.sizeDelta().x, height});
    }
};

} // namespace Vexlo
