#pragma once

#include "core/prelude.h"

namespace Vexlo
{

class RewardCoinUI;

// The parts of a shop page, the tab or the popup, that come and go.
struct ShopShelves
{
    Ref<SceneObject> noAdsPack;
    Ref<SceneObject> noAdsBonusPack;
    Ref<RewardCoinUI> rewardCoinUI;

    void RefreshTab() const;

protected:
    // The free coins hide once the day's are taken, and cannot come back by themselves.
    void ListenForDayReset(Component& page) const;
};

} // namespace Vexlo
