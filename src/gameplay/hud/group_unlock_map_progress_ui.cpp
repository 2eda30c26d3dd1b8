/*
 * Shows the progress towards a map as a bar and text, and keeps its icon darkened under a lock
 * until process equals target.
 */
#include "gameplay/hud/group_unlock_map_progress_ui.h"

#include "ui/widgets/progress_bar.h"

namespace Vexlo
{
namespace
{

constexpr Color kLockedTint{0.5f, 0.5f, 0.5f, 1.f};

} // namespace

void GroupUnlockMapProgressUI::SetData(int process, int target, const Sprite& icon)
{
    ShowProgress(*progressImage, *txtProgress, process, target);
    mapIcon->SetSprite(icon);

    const bool isLocked = process != target;
    SetActive(lockIcon, isLocked);
    mapIcon->SetColor(isLocked ? kLockedTint : kWhite);
}

} // namespace Vexlo
