#pragma once

#include "ui/kit/kit.h"

namespace Vexlo
{

// The player's coins on a pill, kept up to date. The main component is the label.
Kit::Widget<Text> BuildCoinCounter(SceneObject& parent, std::string name = "txtCurrentGold");

} // namespace Vexlo
