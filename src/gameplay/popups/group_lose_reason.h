#pragma once

#include "gameplay/popups/play_on_popup.h"

namespace Vexlo
{

class GroupLoseReasonConfirm;

// The first popup after a loss. Closing it brings up the second.
class GroupLoseReason final : public PlayOnPopup
{
public:
    GroupLoseReason() : PlayOnPopup("1st") {}

    Ref<GroupLoseReasonConfirm> groupLoseReasonConfirm;
    Ref<Button> btnWatchAds;

    // The second popup gets the actions too.
    void SetActionPlayOn(std::function<void()> action) override;
    void SetActionPlayOnAds(std::function<void()> action) override;

private:
    Button& adButton() const override { return *btnWatchAds; }
    void OnDeclined() override;
};

GroupLoseReason& BuildGroupLoseReason(SceneObject& parent, bool isByBomb);

} // namespace Vexlo
