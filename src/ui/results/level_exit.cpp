/*
 * Lets a way out of a level be taken once per Open, and reports an interstitial if one is shown on
 * the way.
 */
#include "ui/results/level_exit.h"

#include "core/config/game.h"
#include "core/services/services_controller.h"
#include "services/tracking/level_detail_events.h"

namespace Vexlo
{

void LevelExit::Take(std::string_view position, std::function<void()> continuation)
{
    // std::exchange returns the old value while setting the flag, so only the first call gets
    // past.
    if (std::exchange(m_IsTaken, true))
        return;
    if (services().ShowFullAdsWithTimeAndCondition(game().ShowFullAdsCondition(), game().timeDelayFullAds,
                                                   std::move(continuation), {}, {}))
        services().PushEvent(TrackingEvent::SFAPosition(position));
}

} // namespace Vexlo
