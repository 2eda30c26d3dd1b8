/*
 * Gives both play-on actions to the second popup as well, and opens that popup once this one has
 * been declined.
 */
#include "gameplay/popups/group_lose_reason.h"

#include "gameplay/popups/group_lose_reason_confirm.h"

namespace Vexlo
{

void GroupLoseReason::SetActionPlayOn(std::function<void()> action)
{
    // Copied before the move below, which leaves action unusable.
    groupLoseReasonConfirm->SetActionPlayOn(action);
    PlayOnPopup::SetActionPlayOn(std::move(action));
}

void GroupLoseReason::SetActionPlayOnAds(std::function<void()> action)
{
    groupLoseReasonConfirm->SetActionPlayOnAds(action);
    PlayOnPopup::SetActionPlayOnAds(std::move(action));
}

void GroupLoseReason::OnDeclined()
{
    groupLoseReasonConfirm->Show();
}

} // namespace Vexlo
