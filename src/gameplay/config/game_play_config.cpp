/*
 * Answers questions about helpers and about the time left in a level. Helper look-ups share one
 * search that gives null for a missing entry, which Entry turns into an exception. Stars and timer
 * colour both go by RemainingTimeState, so they change at the same thresholds.
 */
#include "gameplay/config/game_play_config.h"

#include "core/player/player_secret.h"
#include "engine/records/asset.h"

namespace Vexlo
{

void GamePlayConfig::Validate() const
{
    for (HelperId id : kHelperIds)
    {
        // Looked up by pointer, so that a missing entry is reported through Require and not by the
        // exception from Entry.
        const HelperConfig* helper = GetHelperConfig(id);
        Require(helper && helper->activeTime > 0.f, "helperConfigs",
                fmt::format("needs an entry for {} with an activeTime above 0", EnumName(id)));
    }
}

const HelperConfig* GamePlayConfig::GetHelperConfig(HelperId helperId) const
{
    // If two entries have the same id, the first one counts.
    const auto found = std::ranges::find(helperConfigs, helperId, &HelperConfig::id);
    return found == helperConfigs.end() ? nullptr : &*found;
}

const HelperConfig& GamePlayConfig::Entry(HelperId helperId) const
{
    if (const HelperConfig* helper = GetHelperConfig(helperId))
        return *helper;
    throw std::out_of_range("No helper is configured as " + EnumName(helperId));
}

std::string GamePlayConfig::GetUnlockCondition(HelperId helperId) const
{
    return fmt::format("Lv.{}", GetUnlockLevelHelper(helperId));
}

bool GamePlayConfig::IsHelperUnlocked(HelperId helperId) const
{
    // Reaching the unlock level is enough.
    return playerData().level >= GetUnlockLevelHelper(helperId);
}

RemainingTimeState GamePlayConfig::GetRemainingTimeState(float remainingTime, float maxTime) const
{
    // Dangerous is tested first, since such a time is normally below the warning limit too. With
    // limits of 0.25 and 0.5 and a maxTime of 100, 24 is Dangerous, 25 is Warning and 50 is Safe.
    if (remainingTime < dangerousTime * maxTime)
        return RemainingTimeState::Dangerous;
    return remainingTime < warningTime * maxTime ? RemainingTimeState::Warning : RemainingTimeState::Safe;
}

int GamePlayConfig::GetStarByRemainingTime(float time, float maxTime) const
{
    switch (GetRemainingTimeState(time, maxTime))
    {
    case RemainingTimeState::Dangerous:
        return 1;
    case RemainingTimeState::Warning:
        return 2;
    default:
        return kMaxStars;
    }
}

Color GamePlayConfig::GetTimeColorByRemainingTimeState(RemainingTimeState state) const
{
    switch (state)
    {
    case RemainingTimeState::Dangerous:
        return dangerousTimeColor;
    case RemainingTimeState::Warning:
        return warningTimeColor;
    // None is coloured like Safe.
    default:
        return safeTimeColor;
    }
}

} // namespace Vexlo
