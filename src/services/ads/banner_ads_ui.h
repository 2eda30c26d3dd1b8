#pragma once

#include "core/registry/base_behaviour.h"

namespace Vexlo
{

// Fills the strip behind the advertising banner. The screen manager switches it with the banner.
class BannerAdsUI : public _BaseBehaviour
{
public:
    // The banner's height in canvas units; it is kept within sensible limits.
    void SetSize(float size);

    void OnEnable() override;
};

} // namespace Vexlo
