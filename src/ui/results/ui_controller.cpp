/*
 * Listens for the game's events and shows the screen that fits: win, lose or, on continuing, the
 * game itself. The order differs between the two results. The win screen gets its data before it
 * is shown, while the lose screen is shown first and then told the reason.
 */
#include "ui/results/ui_controller.h"

#include "core/player/player_secret.h"
#include "core/screens/ui_group.h"
#include "engine/canvas/joystick.h"
#include "gameplay/flow/game_play_group.h"
#include "gameplay/timer/gameplay_timer.h"
#include "ui/in_game/screen_in_game.h"
#include "ui/results/screen_level_lose.h"
#include "ui/results/screen_level_win.h"

namespace Vexlo
{

void UIController::OnEventRaise(std::string_view gameEvent, const EventParam& param)
{
    // A win may come without a level type, and the current level's is used then. A loss has no
    // such fallback, so its event must carry the reason.
    if (gameEvent == EventList::GamePlay::LEVEL_WIN)
        OnLevelWin(param.p0.isEmpty() ? gamePlay().GetCurrentLevelType() : param.p0.As<LevelType>());
    else if (gameEvent == EventList::GamePlay::LEVEL_LOSE)
        OnLevelLose(param.p0.As<LoseReason>());
    else if (gameEvent == EventList::GamePlay::LEVEL_CONTINUE)
        ui().ShowScreen(ui().ScreenInGame());
}

void UIController::OnTutorialStartGame(SceneObject& hole)
{
    ui().ScreenInGame().OnStartTutorial(hole);
}

void UIController::OnLevelWin(LevelType levelType)
{
    // A finger may still hold the stick when the level ends, so the release is sent from here.
    joystick().OnPointerUp();
    const GameplayTimer& timer = *ui().ScreenInGame().gameplayTimer;
    ScreenLevelWin& screen = ui().ScreenLevelWin();
    screen.SetData(levelType, timer.GetRemainingTime(), playerData().level, timer.GetMaxTime());
    ui().ShowScreen(screen);
}

void UIController::OnLevelLose(LoseReason reason)
{
    joystick().OnPointerUp();
    ScreenLevelLose& screen = ui().ScreenLevelLose();
    ui().ShowScreen(screen);
    screen.SetUpLoseReason(reason);
}

} // namespace Vexlo
