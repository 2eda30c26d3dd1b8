#include "gameplay/flow/game_play_group.h"

#include "core/lifecycle/event_controller.h"
#include "core/player/game_play_data.h"
#include "core/player/player_secret.h"
#include "core/screens/ui_group.h"
#include "engine/canvas/canvas_scaler.h"
#include "engine/input/screen.h"
#include "engine/render/virtual_camera.h"
#include "gameplay/level/level_controller.h"
#include "ui/in_game/screen_in_game.h"
#include "ui/results/screen_level_lose.h"
#include "ui/results/screen_level_win.h"

namespace Vexlo
{
namespace
{

// The home screen's room for the level, in canvas units from the picture's edges: below the top bar and above Play,
// and either between the two columns of feature buttons or below them.
constexpr float kHomeTop = 365.f;
constexpr float kHomeBottom = 600.f;
constexpr float kHomeSide = 86.f;
constexpr float kColumnsWidth = 220.f;
constexpr float kColumnsBottom = 790.f;
// World units that the island's border adds round the tiles, and the sea beyond it that play may show.
constexpr float kBorderWidth = 1.f;
constexpr float kSeaInPlay = 1.f;

std::vector<Rect> HomeViewports()
{
    const Vec2 canvas = Vec2(Screen::size()) / ui().canvasScaler->scaleFactor();
    const auto room = [&](float side, float top) {
        return Rect{Vec2{side, kHomeBottom} / canvas, 1.f - Vec2{side, top} / canvas};
    };
    return {room(kColumnsWidth, kHomeTop), room(kHomeSide, kColumnsBottom)};
}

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
    playCamera->framing->confine.reset();
    if (!levelController->isLoaded())
        return;
    const Bounds island = levelController->groundBounds().Grown(kBorderWidth);
    homeCamera->Frame(island, HomeViewports);
    playCamera->framing->confine = island.Grown(kSeaInPlay);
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
