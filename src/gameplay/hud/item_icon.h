#pragma once

#include "core/prelude.h"
#include "engine/canvas/image.h"

namespace Vexlo
{

// Shows the icon at that width. An item may have none, and an image with no sprite would be a plain square.
void ShowItemIcon(Image& image, const Sprite& icon, float width);

} // namespace Vexlo
