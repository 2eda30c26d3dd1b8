/*
 * Changes the player record and notifies observers once the new value is in place. The level, the
 * version labels, the save stamps and the NoUpdateUI variant change without a notification.
 */
#include "core/player/player_secret.h"

#include "core/events/observer.h"
#include "core/player/counts.h"
#include "platform/clock.h"

namespace Vexlo
{

using Platform::Clock::Now;

void PlayerSecret::SetLivesToPlay(int lives)
{
    livesToPlay = lives;
    Observer::Notify(EventList::GamePlay::LIVES_TO_PLAY_CHANGE);
}

void PlayerSecret::SetInfiniteLifeTime(std::int64_t ticks)
{
    infiniteLifeTime = ticks;
    Observer::Notify(EventList::GamePlay::LIVES_TO_PLAY_CHANGE);
}

void PlayerSecret::SetGold(int gold)
{
    // A record without currencies reads 0 already, and so comes back from a save just as it went in.
    if (!currencyData && gold != 0)
        currencyData.emplace();
    if (currencyData)
        currencyData->numberGold = gold;
    Observer::Notify(EventList::GamePlay::GOLD_CHANGE);
}

void PlayerSecret::AddGold(int coins)
{
    SetGold(SaturatingAdd(Gold(), coins));
}

void PlayerSecret::AddInfiniteLifeTime(int minutes)
{
    AddInfiniteLifeTimeNoUpdateUI(minutes);
    Observer::Notify(EventList::GamePlay::LIVES_TO_PLAY_CHANGE);
}

void PlayerSecret::AddInfiniteLifeTimeNoUpdateUI(int minutes)
{
    // Extends a window that is still open, or starts from now if it has ended: 10 minutes left
    // plus 30 give 40. The clamp keeps the end a valid DateTime.
    const std::int64_t end = std::max(infiniteLifeTime, Now().ticks()) + minutes * Platform::TimeSpan::kTicksPerMinute;
    infiniteLifeTime = std::clamp<std::int64_t>(end, 0, Platform::DateTime::kMaxTicks);
}

void PlayerSecret::AddLevel()
{
    level = SaturatingAdd(level, 1);
}

void PlayerSecret::AddUserVersion(const std::string& version, const std::string& abVersion, bool isForceSet)
{
    if (isForceSet || !dictUserVersion.contains(version))
        dictUserVersion[version] = abVersion;
}

void PlayerSecret::SaveLastPlayTime()
{
    // The old start stamp must move here before the next line overwrites it. With a start of 100
    // and a clock set back to 90, both stamps become 100.
    lastTickPlayTime = std::max(lastTickPlayTime, startTickPlayTime);
    startTickPlayTime = std::max(lastTickPlayTime, Now().ticks());
}

Platform::DateTime PlayerSecret::GetLastPlayDateTime() const
{
    // In a new record this stamp is still 0 after the first save, so the present time stands in.
    return lastTickPlayTime == 0 ? Now() : Platform::DateTime(lastTickPlayTime);
}

} // namespace Vexlo
