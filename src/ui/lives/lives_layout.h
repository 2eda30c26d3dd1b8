#pragma once

#include "ui/kit/kit.h"

namespace Vexlo
{

// The number of lives, or the infinity mark, in the middle of a heart.
void BuildLivesCount(const Kit::Widget<Image>& heart);
// The heart and the countdown on a pill, which opens the refill popup.
Kit::Widget<Button> BuildLivesBar(SceneObject& parent);

} // namespace Vexlo
