/*
 * Runs the player's lives: it spends them, refills them over time and settles at load what
 * happened while the game was not running. It also counts achievement items by id. The life count,
 * the time of the next free life and the pending flag live in PlayerSecret. LoadLivesToPlayData
 * has to run first, as OnUpdate grants nothing before it.
 */
#include "core/player/game_play_data.h"

#include "core/player/counts.h"
#include "core/player/life_helper.h"
#include "core/player/player_secret.h"
#include "gameplay/flow/game_play_group.h"
#include "platform/clock.h"

namespace Vexlo
{
namespace
{

using LifeHelper::LIVES_COOLDOWN;
using LifeHelper::MAX_LIVES;

std::int64_t Now()
{
    return Platform::Clock::Now().ticks();
}

bool CanClaimFreeLife(const PlayerSecret& player)
{
    // With full lives the stored time is not looked at, so it may lie far in the past.
    return player.livesToPlay < MAX_LIVES && Now() >= player.nextClaimedFreeLifeTime;
}

// Even a window of infinite life does not spare this charge.
void ChargePendingLevel(PlayerSecret& player)
{
    // Cleared at once, so one abandoned level is charged a single time.
    player.levelPending = false;
    int lives = player.livesToPlay - 1;
    if (player.livesToPlay == MAX_LIVES)
    {
        // The refill clock started when the level was left, so the life may be back already.
        const std::int64_t backAt = player.lastTickPlayTime + LIVES_COOLDOWN;
        // With a cooldown of 30 and a level left at 100, a load at 120 finds the life due at 130,
        // while a load at 130 finds all lives back.
        if (Now() < backAt)
            player.nextClaimedFreeLifeTime = backAt;
        else
            lives = MAX_LIVES;
    }
    player.SetLivesToPlay(lives);
}

// Keeps the rhythm: the next life comes when it would have come had the game been running.
void CatchUpLives(PlayerSecret& player)
{
    // Needs a claim time that has been reached. With a cooldown of 10, a claim time of 100 and now
    // 125, 25 / 10 + 1 = 3 lives are due and the next comes at 130.
    const std::int64_t due = (Now() - player.nextClaimedFreeLifeTime) / LIVES_COOLDOWN + 1;
    player.nextClaimedFreeLifeTime += due * LIVES_COOLDOWN;
    player.SetLivesToPlay(std::min(MAX_LIVES, Saturated(player.livesToPlay + due)));
}

} // namespace

void GamePlayData::LoadLivesToPlayData()
{
    _initialized = true;
    PlayerSecret& player = playerData();
    // The charge goes first, as it can take the lives below the maximum and set the time that the
    // catch-up reads.
    if (player.levelPending && player.livesToPlay > 0)
        ChargePendingLevel(player);
    if (CanClaimFreeLife(player))
        CatchUpLives(player);
}

void GamePlayData::OnUpdate()
{
    if (!_initialized || !CanClaimFreeLife(playerData()))
        return;
    PlayerSecret& player = playerData();
    player.nextClaimedFreeLifeTime = Now() + LIVES_COOLDOWN;
    player.SetLivesToPlay(player.livesToPlay + 1);
}

void GamePlayData::LivesToPlayPauseApp(bool pause)
{
    // Pausing sets the flag and resuming clears it, so it stays set when the game ends while
    // paused.
    if (playerData().livesToPlay > 0 && gamePlay().IsLevelAtStake())
        playerData().levelPending = pause;
}

bool GamePlayData::HasInfiniteLife() const
{
    return LifeHelper::IsInfiniteLife();
}

void GamePlayData::DecreaseLivesToPlay()
{
    PlayerSecret& player = playerData();
    if (HasInfiniteLife() || player.livesToPlay <= 0)
        return;
    // Below the maximum the refill clock is already running, and restarting it would delay the
    // next life.
    if (player.livesToPlay == MAX_LIVES)
        player.nextClaimedFreeLifeTime = Now() + LIVES_COOLDOWN;
    player.SetLivesToPlay(player.livesToPlay - 1);
}

void GamePlayData::AddAchievementItem(std::string_view id, int number)
{
    const auto counter = std::ranges::find(m_AchievementData, id, &LevelAchievementData::id);
    if (counter == m_AchievementData.end())
        m_AchievementData.push_back({std::string(id), number});
    else
        counter->number = SaturatingAdd(counter->number, number);
}

int GamePlayData::GetAchievementItemCount(std::string_view id) const
{
    const auto counter = std::ranges::find(m_AchievementData, id, &LevelAchievementData::id);
    return counter == m_AchievementData.end() ? 0 : counter->number;
}

} // namespace Vexlo
