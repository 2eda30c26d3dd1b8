/*
 * Sets the width and the look of a progress bar's fill.
 */
#include "gameplay/hud/group_process.h"

namespace Vexlo
{

void GroupProcess::SetAmount(float amount)
{
    for (const Ref<Image>& image : processImages)
        image->rectTransform().SetSizeDelta({originalWidth * amount, originalHeight});
}

void GroupProcess::SetStateIndex(int index)
{
    for (const Ref<Image>& image : processImages)
        SetActive(image, false);
    // With three images, 7 gives the last, index 2, and -1 gives the first.
    SetActive(processImages.at(std::max(std::min(index, GetNumberOfProcessState() - 1), 0)), true);
}

} // namespace Vexlo
