/*
 * Adds to the parameters of the base class at each step, so PlayLevelDetail carries those of Level
 * and LevelDetail besides its own.
 */
#include "services/tracking/level_detail_events.h"

#include "core/config/game.h"
#include "core/player/player_secret.h"

namespace Vexlo::TrackingEvent
{

AnalyticParams LevelDetail::GetParams() const
{
    return Level::GetParams().With({{"level_type", "normal"}, {"spare_gold", DataPlayer().Gold()}}).With(m_Details);
}

AnalyticParams PlayLevelDetail::GetParams() const
{
    return LevelDetail::GetParams().With({{"time", DataGame().TimeFinishLevel()}, {"result", m_Result}});
}

} // namespace Vexlo::TrackingEvent
