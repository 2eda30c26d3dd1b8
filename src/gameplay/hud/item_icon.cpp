/*
 * Puts a sprite on an image at a given width, and switches the image off when there is no sprite.
 */
#include "gameplay/hud/item_icon.h"

#include "core/helpers/transform_extension.h"

namespace Vexlo
{

void ShowItemIcon(Image& image, const Sprite& icon, float width)
{
    image.SetSprite(icon);
    image.SetEnabled(static_cast<bool>(icon));
    TransformExtension::ForceToWidth(image.rectTransform(), icon, width);
}

} // namespace Vexlo
