// What the game flow reports to analytics.
#include "gameplay/flow/game_controller.h"

#include "core/lifecycle/event_controller.h"
#include "core/player/counts.h"
#include "core/player/player_secret.h"
#include "core/services/services_controller.h"
#include "services/analytics/adjust_analytic_event_config.h"
#include "services/tracking/level_detail_events.h"

namespace Vexlo
{
namespace
{

// The number is 64 bits wide so that an interstitial count is compared without being cut down to
// an int.
bool Has(const std::vector<int>& numbers, std::int64_t number)
{
    return std::ranges::find(numbers, number) != numbers.end();
}

// One digit and then only zeros: 7, 40, 300.
bool IsRound(int level)
{
    // 300 goes to 30 and then 3, which is round; 120 stops at 12, which is not. Levels below 10
    // skip the loop and pass.
    while (level >= 10 && level % 10 == 0)
        level /= 10;
    return level < 10;
}

} // namespace

void GameController::BehaviourStart()
{
    const auto& events = services().config.adjustEventConfig;
    // Without a configuration the lists stay empty, so no number is found in them and only round
    // levels get an event of their own.
    if (!events)
        return;
    m_ListLevelAdjust = events->GetListPlayLevel();
    m_ListLevelFirstTimeAdjust = events->GetListPlayLevelFirstTime();
    ListEventInterAdjust = events->GetListInter();
}

void GameController::PushPlayLevelEvent()
{
    PlayerSecret& player = playerData();
    const int level = player.levelTracking = player.level;
    // Counts a repeated start. For a level that is new, `PushFirstPlay` sets the count back to 1,
    // so it has to run after this line.
    player.countPlayLevel = SaturatingAdd(player.countPlayLevel, 1);
    if (level != player.levelFirstTime)
        PushFirstPlay(level);

    services().PushEvent(TrackingEvent::PlayLevel());
    if (IsRound(level) || Has(m_ListLevelAdjust, level))
        services().PushEvent(fmt::format("play_level_{}", level));
    EventController::RaiseEvent(EventList::SAVE_DATA);
}

void GameController::PushFirstPlay(int level)
{
    PlayerSecret& player = playerData();
    // Remembered so that the next start of the same level counts as a repeat.
    player.levelFirstTime = level;
    player.countPlayLevel = 1;
    player.sessionStartLevel = player.session;

    services().PushEvent(TrackingEvent::PlayLevelFirstTime());
    if (Has(m_ListLevelFirstTimeAdjust, level))
        services().PushEvent(fmt::format("play_level_first_time_{}", level));
    services().SetUserProperty("Level", std::to_string(level));
}

void GameController::PushResultEvents(bool isWin)
{
    services().PushEvent(TrackingEvent::PlayLevelDetail(isWin));
    services().PushEvent(TrackingEvent::GameOver());
}

void GameController::PushInterstitialCount(const Payload& count)
{
    // A payload that holds no 64-bit integer gives null here and is ignored.
    if (const auto* shown = count.TryAs<std::int64_t>(); shown && Has(ListEventInterAdjust, *shown))
        services().PushEvent(fmt::format("inter_{}", *shown));
}

} // namespace Vexlo
