#pragma once

#include "core/prelude.h"
#include "gameplay/config/helper_id.h"

namespace Vexlo
{

// The helper's icon in its light, over what it does. It takes the top 720 of a popup's panel.
void BuildHelperPortrait(SceneObject& panel, HelperId id);

} // namespace Vexlo
