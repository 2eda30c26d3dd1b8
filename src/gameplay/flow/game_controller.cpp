#include "gameplay/flow/game_controller.h"

#include "core/config/game.h"
#include "core/events/event_dispatcher.h"
#include "core/lifecycle/event_controller.h"
#include "core/player/counts.h"
#include "core/player/game_play_data.h"
#include "core/player/player_secret.h"
#include "core/screens/ui_group.h"
#include "core/sound/sound_controller.h"
#include "core/sound/vibration_controller.h"
#include "gameplay/config/game_play_config.h"
#include "gameplay/flow/game_play_group.h"
#include "gameplay/hole/hole.h"
#include "gameplay/hole/hole_controller.h"
#include "gameplay/level/level_config.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/timer/gameplay_timer.h"
#include "progression/rewards/progress_reward_helper.h"
#include "progression/star_chest/star_progress_data.h"
#include "progression/treasure_hunt/treasure_hunt_progress_data.h"
#include "ui/home/screen_home.h"
#include "ui/in_game/screen_in_game.h"
#include "ui/results/screen_level_lose.h"
#include "ui/results/screen_level_win.h"

namespace Vexlo
{
namespace
{

namespace Events = EventList::GamePlay;

// A new player is taken straight into these, and meets the home screen only afterwards.
constexpr int kLastLevelWithoutHome = 2;

// The play-through's hole, which is wider than any island.
constexpr float kDebugHoleSize = 200.f;

void OpenUnderWholeLevel(Hole& hole)
{
    hole.SetSize(kDebugHoleSize, false);
    // A movement body of that size would be squeezed off the island by its walls.
    hole.holeController->SetScale(1.f);
}

int EarnedStars()
{
    if (gamePlay().GetCurrentLevelType() == LevelType::Coin)
        return GamePlayConfig::kMaxStars;
    const GameplayTimer& timer = *ui().ScreenInGame().gameplayTimer;
    return config().gamePlayConfig->GetStarByRemainingTime(timer.GetRemainingTime(), timer.GetMaxTime());
}

// A feature that is switched off has no record, and gets nothing.
void PayForWin()
{
    const GamePlayData& collected = *gamePlayData();
    playerData().AddLevel();
    if (auto* chest = Pool::Find<StarProgressData>(); chest && game().enableLevelProgress)
        chest->currentProcess = SaturatingAdd(chest->currentProcess, EarnedStars());
    if (auto* hunt = Pool::Find<TreasureHuntProgressData>())
    {
        const int treasures =
            collected.GetAchievementItemCount(ProgressRewardHelper::GetCurrentSpecialObjectIdInString());
        hunt->currentProcess = SaturatingAdd(hunt->currentProcess, treasures);
    }
    // Last, as it runs other people's callbacks.
    playerData().AddGold(collected.GetAchievementItemCount(LevelAchievementData::ID_COIN));
}

void ShowHome()
{
    ui().ShowScreen(ui().ScreenHome());
    gamePlay().SetGameState(ui().ScreenHome());
}

} // namespace

void GameController::OnEventRaise(std::string_view gameEvent, const EventParam& param)
{
    if (gameEvent == EventList::Service::CLOSE_LOADING_SCREEN)
        InitGameplay();
    else if (gameEvent == Events::NEW_GAME)
        OnNewGame();
    else if (gameEvent == Events::LEVEL_WIN)
        OnLevelWin();
    else if (gameEvent == Events::LEVEL_LOSE)
        OnLevelLose();
    else if (gameEvent == Events::LEVEL_CLEAR)
        gamePlay().ClearCurrentLevel();
    else if (gameEvent == Events::LEVEL_SKIP)
        gamePlay().SetFinishPlay();
    else if (gameEvent == EventList::Service::PUSH_SHOW_INTER)
        PushInterstitialCount(param.p0);
}

void GameController::InitGameplay()
{
    gamePlayData()->LoadLivesToPlayData();
    if (playerData().level <= kLastLevelWithoutHome)
        EventController::RaiseEvent(Events::NEW_GAME);
    else
        ShowHome(); // Which loads the level behind it.
}

void GameController::OnNewGame()
{
    game().SetTimeStartLevel();
    gamePlay().SetNewLevel(playerData().level);
    // A broken level file has been logged. It must not count as a play, nor cost the player a life.
    if (!gamePlay().levelController->isLoaded())
        return ShowHome();
    PushPlayLevelEvent();

    ScreenInGame& screen = ui().ScreenInGame();
    screen.LoadLevelData(gamePlay().levelController->GetLevelData());
    ui().ShowScreen(screen);
    gamePlay().StartGamePlay();
    gamePlay().SetGameState(screen);
    EventDispatcher::RaiseEvent(Events::RESUME_GAME);
}

void GameController::OnLevelWin()
{
    gamePlay().SetGameState(ui().ScreenLevelWin());
    OnGameOver();
    soundController().PlaySound(config().soundConfig->confettiWin);
    vibrationController().Vibrate(HapticKind::Success);
    m_IsWinLevel = m_IsDebugging;
}

void GameController::OnLevelLose()
{
    gamePlay().SetGameState(ui().ScreenLevelLose());
    OnGameOver();
}

void GameController::OnGameOver()
{
    const bool isWin = gamePlay().IsWin();
    game().SetTimeEndLevel();
    // Asked for first, so that nothing below can keep the result from the save at the end of this frame.
    EventController::RaiseEvent(EventList::SAVE_DATA);
    if (isWin)
        PayForWin();
    PushResultEvents(isWin);
}

void GameController::StartDebug()
{
    if (!m_IsDebugging)
        StartRoutine(IEDebug());
}

Routine GameController::IEDebug()
{
    m_IsDebugging = true;
    game().isImmortal = true;
    // A tutorial would pause its level until somebody taps.
    for (const HelperId helper : kHelperIds)
        playerData().helperData->SetCompleteTutorial(helper);
    while (playerData().level <= std::ssize(config().levelConfig->levelConfigDataEdited) + 1)
    {
        m_IsWinLevel = false;
        EventController::RaiseEvent(Events::NEW_GAME);
        Log::Error("Start Level {}", playerData().level);
        co_await Seconds(1.f);
        if (!gamePlay().levelController->isLoaded())
            break;
        if (gamePlay().GetCurrentLevelType() == LevelType::Coin)
        {
            gamePlay().SetFinishPlay();
            continue;
        }
        // Every frame, as each level-up would shrink the hole again and strand what is still falling.
        while (!m_IsWinLevel)
        {
            OpenUnderWholeLevel(gamePlay().levelController->GetHolePlayer());
            co_await NextFrame();
        }
        co_await Seconds(0.5f);
    }
    m_IsDebugging = false;
}

} // namespace Vexlo
