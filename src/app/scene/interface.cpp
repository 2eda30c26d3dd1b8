#include "app/scene/game_scene.h"

#include "core/screens/ui_group.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_scaler.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "gameplay/flow/game_play_group.h"
#include "ui/effects/effect_group.h"
#include "ui/in_game/screen_in_game.h"
#include "ui/native/native_dialog_view.h"
#include "ui/toasts/toast_group.h"
#include "ui/tutorial/high_light_canvas.h"

namespace Vexlo
{

// From back to front.
void BuildInterface()
{
    SceneObject& canvas = Scene::Create("Canvas");
    UIGroup& manager = canvas.Add<UIGroup>();
    manager.canvas = canvas.Add<Canvas>();
    manager.canvasScaler = canvas.Add<CanvasScaler>();
    canvas.Add<GraphicRaycaster>();
    Scene::Find<GamePlayGroup>()->uiCamera = manager.canvas->worldCamera();

    BuildScreenInGame(canvas);
    BuildHighLightCanvas(canvas);
    BuildEffectGroup(canvas);
    BuildToastGroup(canvas);
    BuildNativeDialogView();
}

} // namespace Vexlo
