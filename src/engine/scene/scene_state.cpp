/*
 * Carries the components of a scene through its frames. Enlist puts those that begin to run on the
 * lists, StartNewcomers gives them their start, and RunPhase calls them in each phase they hook
 * until they stop running. Work that would disturb this is put off: components made inside a
 * builder wait for the outermost Build to end, and destruction and scene changes wait for
 * EndFrame.
 */
#include "engine/scene/scene_state.h"

#include "platform/log.h"
#include "platform/run_state.h"

using Platform::Log::Guarded;

namespace Engine
{
namespace
{

// Indexed by the number of the Hook, so the order must match the enum's.
constexpr void (Component::* kPhaseCallbacks[])() = {&Component::OnUpdate, &Component::OnFixedUpdate,
                                                     &Component::OnLateUpdate, &Component::OnGui};

} // namespace

SceneState& SceneState::Get()
{
    return Platform::RunState<SceneState>();
}

void SceneState::Build(const std::function<void()>& build)
{
    if (m_BuildingAfter != 0)
        return build();

    // The marker uses up an id of its own: if the last one was 41, it becomes 42, and components
    // numbered from 43 on are deferred.
    m_BuildingAfter = NextInstanceId();
    try
    {
        build();
    }
    catch (...)
    {
        m_BuildingAfter = 0;
        m_Deferred.clear();
        throw;
    }
    // Cleared before the loop, so that DefersCallbacks no longer holds back the components being
    // synced.
    m_BuildingAfter = 0;
    for (const Ref<Component>& component : std::exchange(m_Deferred, {}))
        component->SyncState();
}

bool SceneState::DefersCallbacks(Component& component)
{
    if (m_BuildingAfter == 0 || component.instanceId() < m_BuildingAfter)
        return false;
    m_Deferred.push_back(component);
    return true;
}

void SceneState::Enlist(Component& component)
{
    if (!component.m_IsStarted)
        m_Newcomers.push_back(component);

    // With hooks 0101 and listed 0001, only 0100 is missing, so a component switched off and on
    // again does not enter a list twice.
    const int missing = component.m_Hooks & ~component.m_Listed;
    for (int phase = 0; phase < kPhaseCount; ++phase)
        if (missing & (1 << phase))
            m_Phases[phase].push_back(component);
    component.m_Listed = component.m_Hooks;
}

void SceneState::StartNewcomers()
{
    // By index: starting one component may switch on others.
    for (size_t i = 0; i < m_Newcomers.size(); ++i)
    {
        Component* component = m_Newcomers[i].get();
        // The flag is set before the call, so a component listed twice starts once. One that is
        // not running is dropped here, and Enlist takes it again because it has not started.
        if (component && component->m_IsRunning && !std::exchange(component->m_IsStarted, true))
            Guarded([component] { component->OnStart(); });
    }
    m_Newcomers.clear();
}

void SceneState::RunPhase(Hook phase)
{
    StartNewcomers();

    const int index = static_cast<int>(phase);
    std::vector<Ref<Component>>& list = m_Phases[index];
    std::erase_if(list, [index](const Ref<Component>& component) {
        // Without clearing this bit, Enlist would think the component still listed and never add
        // it back.
        if (component && !component->m_IsRunning)
            component->m_Listed &= ~(1 << index);
        return !component || !component->m_IsRunning;
    });

    // Those that join during the phase wait for the next one.
    for (size_t i = 0, count = list.size(); i < count; ++i)
        if (Component& component = *list[i]; component.m_IsRunning && component.m_IsStarted)
            Guarded([&] { (component.*kPhaseCallbacks[index])(); });
}

void SceneState::Broadcast(const std::function<void(Component&)>& call)
{
    for (Component* component : m_Root.GetAllInChildren<Component>())
        if (component->m_IsRunning)
            Guarded([&] { call(*component); });
}

void SceneState::EndFrame()
{
    DestroyDoomed();
    if (!m_NextScene)
        return;

    std::erase_if(m_Kept, [](const Ref<SceneObject>& object) { return !object; });
    for (SceneObject* object : m_Root.children())
        if (std::find(m_Kept.begin(), m_Kept.end(), object) == m_Kept.end())
            object->Destroy();
    DestroyDoomed();
    // The request is emptied before the builder runs, so the builder can ask for another scene
    // with LoadLater.
    Guarded([this] { Build(std::exchange(m_NextScene, {})); });
}

void SceneState::Discard()
{
    while (m_Root.childCount() > 0)
        m_Root.m_Children.back()->Detach();
}

void SceneState::DestroyDoomed()
{
    // A callback may doom more.
    while (!m_DoomedObjects.empty() || !m_DoomedComponents.empty())
    {
        // Taking the list away first lets callbacks add to the empty member, and the null test
        // skips what has already been destroyed.
        for (const Ref<Component>& component : std::exchange(m_DoomedComponents, {}))
            if (component)
                DestroyNow(*component);
        for (const Ref<SceneObject>& object : std::exchange(m_DoomedObjects, {}))
            if (object)
                DestroyNow(*object);
    }
}

void SceneState::DestroyNow(SceneObject& object)
{
    object.m_IsDying = true;
    object.RefreshActivity();
    // A callback may move a child to safety.
    for (Component* component : object.GetAllInChildren<Component>(Search::IncludeInactive))
        if (component->object().IsChildOf(object))
            component->Retire();
    object.Detach();
}

void SceneState::DestroyNow(Component& component)
{
    component.Retire();
    auto& components = component.object().m_Components;
    const auto place = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
    // Held until the end of the function, so the destructor runs when the object's list no longer
    // contains the component.
    const std::unique_ptr<Component> doomed = std::move(*place);
    components.erase(place);
}

} // namespace Engine
