/*
 * Builds the flying icon. Its image is baseWidth wide at scale 1, and the flight divides by that
 * width to find its final scale.
 */
#include "gameplay/hud/level_objective_vfx.h"

#include "gameplay/hud/item_icon.h"
#include "ui/kit/kit.h"

namespace Vexlo
{

void LevelObjectiveVfx::SetSprite(const Sprite& sprite)
{
    ShowItemIcon(*imgIcon, sprite, baseWidth);
}

Template LevelObjectiveVfxTemplate()
{
    return {"levelObjectiveVfx", [](SceneObject& object) {
                auto vfx = Kit::Adopt(object, {}).With<LevelObjectiveVfx>();
                vfx->rectTransform = vfx;
                vfx->imgIcon = Kit::Icon(vfx, "", vfx->baseWidth).Named("imgIcon");
            }};
}

} // namespace Vexlo
