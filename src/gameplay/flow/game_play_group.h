#pragma once

#include "core/lifecycle/controller.h"
#include "gameplay/level/level_type.h"

namespace Engine
{
class Camera;
class VirtualCamera;
} // namespace Engine

namespace Vexlo
{

class GamePlayData;
class LevelController;
class ScreenUI;

// What the game is played with, and the steps that the game flow is made of.
class GamePlayGroup : public Group
{
public:
    Ref<Camera> mainCamera;
    Ref<Camera> uiCamera;
    Ref<VirtualCamera> homeCamera; // Frames the level behind the home screen.
    Ref<VirtualCamera> playCamera; // Follows the hole, and keeps to the level.
    Ref<GamePlayData> gamePlayData;
    Ref<SceneObject> logViewerObject;
    Ref<LevelController> levelController;

    // The screen that is in charge.
    const Ref<ScreenUI>& GameState() const { return m_GameState; }
    void SetGameState(Ref<ScreenUI> screen) { m_GameState = std::move(screen); }
    bool IsWin() const;

    // Leaving the application now would be walking out on a level.
    bool IsLevelAtStake() const;

    void SetNewLevel(int level);
    void ClearCurrentLevel();
    void StartGamePlay();
    // The player's level is always loaded behind the home screen.
    void OnShowScreenHome();
    void SetFinishPlay();

    LevelType GetCurrentLevelType() const;
    LevelController& GetLevelController() const { return *levelController; }

private:
    Ref<ScreenUI> m_GameState;
    Ref<LevelController> m_CurrentLevelController; // Empty before the first load.
};

// With the cameras, the hole and the level controller below it. `uiCamera` is left for the canvas to fill in.
GamePlayGroup& BuildGamePlayGroup(SceneObject& parent);

} // namespace Vexlo
