#pragma once

#include "core/registry/base_behaviour.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "ui/kit/widget.h"

namespace Vexlo
{

// What the player would lose by giving the level up.
class GroupCurrencyResult : public _BaseBehaviour
{
public:
    Ref<Text> txtNumberHeart;
    Ref<Text> txtNumberStar;
    Ref<Text> txtNumberSpecialObject;
    Ref<Text> txtNumberCoin;
    Ref<Image> imgIconSpecialObject;

    void UpdateUI();
};

// A row, at most 660 by 200.
Kit::Widget<GroupCurrencyResult> BuildCurrencyResult(SceneObject& parent);

} // namespace Vexlo
