#pragma once

#include "core/registry/base_behaviour.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"

namespace Vexlo
{

// How far the player is from unlocking the next map.
class GroupUnlockMapProgressUI : public _BaseBehaviour
{
public:
    Ref<Image> progressImage;
    Ref<Image> mapIcon;
    Ref<Image> lockIcon;
    Ref<Text> txtProgress;

    void SetData(int process, int target, const Sprite& icon);
};

} // namespace Vexlo
