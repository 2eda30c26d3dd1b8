/*
 * Keeps the count of wins in a row, and raises an event after each change so that listeners see
 * the new value.
 */
#include "progression/pouch/win_streak_data.h"

#include "core/events/event_dispatcher.h"
#include "core/player/counts.h"

namespace Vexlo
{

int WinStreakData::pouchCount() const
{
    // A streak of 5 gives 3 here, and a negative count gives 0.
    return std::clamp(countLevelWin, 0, kFullPouch);
}

void WinStreakData::ResetWinStreak()
{
    countLevelWin = 0;
    EventDispatcher::RaiseEvent(EventList::WinStreak::ON_WINSTREAK_RESET);
}

void WinStreakData::AddLevelWin(int levelCount)
{
    SetLevelWin(SaturatingAdd(countLevelWin, levelCount));
}

void WinStreakData::SetLevelWin(int count)
{
    countLevelWin = count;
    EventDispatcher::RaiseEvent(EventList::WinStreak::ON_WINSTREAK_WIN);
}

} // namespace Vexlo
