/*
 * Builds the level chest's home widget and its info popup from one shared look, so that the two
 * match. The widget is made on the chest button and takes its fill and count from that button's
 * parts.
 */
#include "progression/level_chest/level_progress.h"
#include "progression/level_chest/popup_level_chest.h"
#include "progression/rewards/chest_layout.h"

namespace Vexlo
{

Kit::Widget<LevelProgress> BuildLevelProgress(SceneObject& parent)
{
    const ChestButton chest = BuildChestButton(parent, "levelProgress", kLevelChestLook);
    auto widget = chest.button.With<LevelProgress>();
    widget->button = chest.button;
    widget->imgProgress = chest.fill;
    widget->txtProgress = chest.count;
    return widget;
}

PopupLevelChest& BuildPopupLevelChest(SceneObject& parent)
{
    auto popup = Kit::Screen<PopupLevelChest>(parent);
    LayOutChestInfo(*popup, kLevelChestLook);
    return *popup;
}

} // namespace Vexlo
