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
    Ref<GamePlayData> gamePlayData;
    Ref<SceneObject> logViewerObject;
    Ref<LevelController> levelController;

    // The screen that is in charge.
    const Ref<ScreenUI>& GameState() const { return m_GameState; }
    void SetGameState(Ref<ScreenUI> screen) { m_GameState = std::move(screen); }

private:
    Ref<ScreenUI> m_GameState;
};

} // namespace Vexlo
