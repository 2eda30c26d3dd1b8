#include "gameplay/flow/game_play_group.h"

#include "core/lifecycle/event_controller.h"
#include "core/player/game_play_data.h"
#include "core/player/player_secret.h"
#include "core/screens/ui_group.h"
#include "engine/render/virtual_camera.h"
#include "gameplay/level/level_controller.h"
#include "ui/in_game/screen_in_game.h"
#include "ui/results/screen_level_lose.h"
#include "ui/results/screen_level_win.h"

namespace Vexlo
{
namespace
{

// The share of the picture that the home screen leaves free for the level.
const Rect kHomeViewport{{0.08f, 0.325f}, {0.92f, 0.81f}};
// World units that the island's border adds round the tiles.
constexpr float kBorderWidth = 1.f;

} // namespace

bool GamePlayGroup::IsWin() const
{
    return m_GameState == &ui().ScreenLevelWin();
}

bool GamePlayGroup::IsLevelAtStake() const
{
    return ui().ScreenInGame().IsShow() || ui().ScreenLevelLose().IsReviveOnOffer();
}

void GamePlayGroup::SetNewLevel(int level)
{
    ClearCurrentLevel();
    m_CurrentLevelController = levelController;
    levelController->LoadLevel(level);
    if (levelController->isLoaded())
        homeCamera->Frame(levelController->groundBounds().Grown(kBorderWidth), kHomeViewport);
}

void GamePlayGroup::ClearCurrentLevel()
{
    if (m_CurrentLevelController)
        m_CurrentLevelController->Dispose();
    gamePlayData->ClearAchievements();
}

void GamePlayGroup::StartGamePlay()
{
    homeCamera->object().SetActive(false);
    levelController->StartPlay();
}

void GamePlayGroup::OnShowScreenHome()
{
    homeCamera->object().SetActive(true);
    SetNewLevel(playerData().level);
}

void GamePlayGroup::SetFinishPlay()
{
    EventController::RaiseEvent(EventList::GamePlay::LEVEL_WIN, {this, GetCurrentLevelType()});
}

LevelType GamePlayGroup::GetCurrentLevelType() const
{
    return m_CurrentLevelController->GetLevelData().levelType;
}

} // namespace Vexlo
