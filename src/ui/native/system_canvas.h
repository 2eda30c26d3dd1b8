#pragma once

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_scaler.h"
#include "engine/scene/scene.h"

namespace Vexlo
{

// The sorting orders of what the device and its services draw above the whole game.
enum class SystemLayer
{
    Ads = 29000,
    Dialogs = 30000
};

inline Engine::SceneObject& BuildSystemCanvas(std::string name, SystemLayer layer)
{
    Engine::SceneObject& root = Engine::Scene::Create(std::move(name));
    root.Add<Engine::Canvas>().sortingOrder = static_cast<int>(layer);
    root.Add<Engine::CanvasScaler>();
    root.Add<Engine::GraphicRaycaster>();
    return root;
}

} // namespace Vexlo
