/*
 * Builds the object tree that a level is played in and wires its parts into the `GamePlayGroup`.
 * The cameras come first, then the level controller with the hole, and the play camera is tied to
 * the hole at the end.
 */
#include "gameplay/flow/game_play_group.h"

#include "core/player/game_play_data.h"
#include "engine/render/camera.h"
#include "engine/render/virtual_camera.h"
#include "gameplay/camera/camera_controller.h"
#include "gameplay/camera/camera_layout.h"
#include "gameplay/flow/tween_settings.h"
#include "gameplay/hole/hole.h"
#include "gameplay/hole/hole_layout.h"
#include "gameplay/level/level_controller.h"

namespace Vexlo
{
namespace
{

LevelController& BuildLevelController(SceneObject& parent)
{
    SceneObject& object = parent.CreateChild("levelController");
    auto& level = object.Add<LevelController>();
    level.levelObjectHolder = object.CreateChild("levelObjectHolder");
    level.allItemHolder = object.CreateChild("allItemHolder");
    // The hole hangs beside the level controller's object, not below it.
    level.playerHole = BuildHole(parent);
    return level;
}

} // namespace

GamePlayGroup& BuildGamePlayGroup(SceneObject& parent)
{
    SceneObject& object = parent.CreateChild("GamePlayGroup");
    auto& group = object.Add<GamePlayGroup>();
    object.Add<TweenSettings>();
    group.gamePlayData = object.Add<GamePlayData>();

    const CameraController& cameras = BuildCameras(object);
    group.mainCamera = cameras.object().GetInChildren<Camera>();
    group.homeCamera = cameras.homeCamera;
    // The controller's `mainCamera` is the virtual one that follows play; the group's `mainCamera`
    // is the real `Camera` found below it.
    group.playCamera = cameras.mainCamera;
    group.levelController = BuildLevelController(object);
    // Needs the hole, so it must follow `BuildLevelController`.
    group.playCamera->framing->followedBox = HoleShownBounds(*group.levelController->playerHole);
    return group;
}

} // namespace Vexlo
