#pragma once

#include "engine/scene/scene_object.h"

#include <array>
#include <functional>

namespace Engine
{

// The scene's bookkeeping, for the frame loop and for the scene's own classes. The game uses scene.h.
class SceneState
{
public:
    static SceneState& Get();

    SceneObject& root() { return m_Root; }
    int NextInstanceId() { return ++m_LastInstanceId; }

    void Build(const std::function<void()>& build);
    // True while the component's builder runs; it then gets its callbacks when the builder is done.
    bool DefersCallbacks(Component& component);

    // Puts a component that has begun to run on the lists of the frame's phases.
    void Enlist(Component& component);
    void StartNewcomers();
    void RunPhase(Hook phase);
    // Calls every running component, in hierarchy order.
    void Broadcast(const std::function<void(Component&)>& call);

    void DestroyLater(SceneObject& object) { m_DoomedObjects.push_back(object); }
    void DestroyLater(Component& component) { m_DoomedComponents.push_back(component); }
    void LoadLater(std::function<void()> build) { m_NextScene = std::move(build); }
    void Keep(SceneObject& object) { m_Kept.push_back(object); }
    void EndFrame();

    // Frees every object with no callback, as the death of the process would.
    void Discard();

private:
    static constexpr int kPhaseCount = static_cast<int>(Hook::Gui) + 1;

    void DestroyDoomed();
    void DestroyNow(SceneObject& object);
    void DestroyNow(Component& component);

    SceneObject m_Root{"", nullptr};
    int m_LastInstanceId = 0;

    // Components with a greater instance id are being built; 0 while no builder runs.
    int m_BuildingAfter = 0;
    std::vector<Ref<Component>> m_Deferred;

    std::vector<Ref<Component>> m_Newcomers;
    std::array<std::vector<Ref<Component>>, kPhaseCount> m_Phases;

    std::vector<Ref<SceneObject>> m_DoomedObjects;
    std::vector<Ref<Component>> m_DoomedComponents;
    std::vector<Ref<SceneObject>> m_Kept;
    std::function<void()> m_NextScene;
};

} // namespace Engine
