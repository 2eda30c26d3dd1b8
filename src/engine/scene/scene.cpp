/*
 * A thin front to `SceneState`, which holds the root, runs builds and queues loads.
 */
#include "engine/scene/scene.h"

#include "engine/scene/scene_state.h"

namespace Engine::Scene
{

SceneObject& Create(std::string name)
{
    return SceneState::Get().root().CreateChild(std::move(name));
}

void Build(const std::function<void()>& build)
{
    SceneState::Get().Build(build);
}

void Load(std::function<void()> build)
{
    SceneState::Get().LoadLater(std::move(build));
}

void KeepAcrossLoads(SceneObject& object)
{
    // Loads spare only top objects, so a nested one moves up first, keeping its world placement.
    object.SetParent(nullptr);
    SceneState::Get().Keep(object);
}

const SceneObject& root()
{
    return SceneState::Get().root();
}

} // namespace Engine::Scene
