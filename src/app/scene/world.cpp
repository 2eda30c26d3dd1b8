/*
 * Assembles the "world" scene object in a fixed order: the gameplay group first, then the
 * surroundings and the testers' tools, which both use the item holder of the group's level
 * controller.
 */
#include "app/scene/game_scene.h"

#include "core/config/game_config.h"
#include "engine/scene/scene.h"
#include "gameplay/flow/game_play_group.h"
#include "gameplay/ground/ground_layout.h"
#include "gameplay/hole/game_layers.h"
#include "gameplay/level/level_controller.h"
#include "tools/testers/debug_console.h"
#include "tools/testers/ground_checker.h"

namespace Vexlo
{
namespace
{

void AddTestersTools(SceneObject& world, GamePlayGroup& group)
{
    GroundChecker& checker = world.CreateChild("GroundChecker").Add<GroundChecker>();
    checker.itemHolder = group.levelController->allItemHolder;
    checker.groundValidatorLayer = Layers::MaskOf(GameLayers::Ground());

    // The group keeps the console's object, not the component, so that the viewer can be switched
    // on later; it starts hidden.
    group.logViewerObject = world.CreateChild("logViewerObject").Add<DebugConsole>().object();
    group.logViewerObject->SetActive(false);
}

} // namespace

void BuildWorld()
{
    SceneObject& world = Scene::Create("world");
    GamePlayGroup& group = BuildGamePlayGroup(world);
    // Dereferencing the theme slot throws if the configuration has not been loaded.
    BuildSurroundings(world, *config().themeConfig, *group.levelController->allItemHolder);
    AddTestersTools(world, group);
}

} // namespace Vexlo
