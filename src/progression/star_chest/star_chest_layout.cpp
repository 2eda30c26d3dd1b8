#include "progression/rewards/chest_layout.h"
#include "progression/rewards/reward_layout.h"
#include "progression/star_chest/popup_star_chest.h"
#include "progression/star_chest/star_progress.h"

namespace Vexlo
{

Kit::Widget<StarProgress> BuildStarProgress(SceneObject& parent)
{
    const ChestButton chest = BuildChestButton(parent, "starProgress", kStarChestLook);
    auto widget = chest.button.With<StarProgress>();
    widget->button = chest.button;
    widget->imgProcess = chest.fill;
    widget->txtProgress = chest.count;
    // Beside the widget, which bumps at each landing and would jolt the stars in the air.
    widget->starHolder = Kit::Box(parent, "starHolder");
    widget->starPrefab = FlyerTemplate(Kit::IconSprite("star"), 120);
    return widget;
}

PopupStarChest& BuildPopupStarChest(SceneObject& parent)
{
    auto popup = Kit::Screen<PopupStarChest>(parent);
    LayOutChestInfo(*popup, kStarChestLook);
    return *popup;
}

} // namespace Vexlo
