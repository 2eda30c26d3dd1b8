#pragma once

#include "core/registry/base_behaviour.h"
#include "engine/canvas/image.h"

namespace Vexlo
{

// The fill of a progress bar, with one image for each look that it may have.
class GroupProcess : public _BaseBehaviour
{
public:
    std::vector<Ref<Image>> processImages;
    // Canvas units of a full bar.
    float originalWidth = 0.f;
    float originalHeight = 0.f;

    void SetAmount(float amount);
    // Shows that image alone, or the nearest that there is. Fails when there are none.
    void SetStateIndex(int index);
    int GetNumberOfProcessState() const { return static_cast<int>(processImages.size()); }
};

} // namespace Vexlo
