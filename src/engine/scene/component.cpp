/*
 * Drives a component's life from two inputs, its own switch and the activity of its object. Both
 * lead to `SyncState`, which compares them with what was already delivered and sends only the
 * callbacks that are due. Routines are handed to the scheduler with the component as owner, and
 * end when the object goes inactive.
 */
#include "engine/scene/component.h"

#include "engine/routines/scheduler.h"
#include "engine/scene/scene_state.h"
#include "platform/log.h"

using Platform::Log::Guarded;

namespace Engine
{

Component::Component() : m_InstanceId(SceneState::Get().NextInstanceId()) {}

SceneObject& Component::object() const
{
    if (!m_Object)
        throw std::logic_error("The component belongs to no scene object");
    return *m_Object;
}

void Component::SetEnabled(bool isEnabled)
{
    m_IsEnabled = isEnabled;
    SyncState();
}

void Component::Destroy()
{
    SceneState::Get().DestroyLater(*this);
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    if (!object().activeInHierarchy())
    {
        Platform::Log::Warning("A routine cannot start on the inactive object {}", object().name());
        return {};
    }
    m_HasRoutines = true;
    return Scheduler::Get().Start(*this, std::move(routine));
}

void Component::StopAllRoutines()
{
    // The flag spares components without routines the scheduler's walk over all runs.
    if (std::exchange(m_HasRoutines, false))
        Scheduler::Get().StopAll(*this);
}

void Component::SyncState()
{
    SceneState& scene = SceneState::Get();
    if (scene.DefersCallbacks(*this))
        return;

    // The flag is set only once the object is active, and before the callback, so a nested
    // `SyncState` cannot create twice.
    if (object().activeInHierarchy() && !std::exchange(m_IsCreated, true))
        Guarded([this] { OnCreate(); });

    // Asked again, as `OnCreate` may have switched the object off.
    const bool isActive = object().activeInHierarchy();
    if (!isActive)
        StopAllRoutines();

    const bool shouldRun = isActive && m_IsEnabled;
    if (shouldRun == std::exchange(m_IsRunning, shouldRun))
        return;
    if (shouldRun)
        scene.Enlist(*this);
    Guarded([=, this] { shouldRun ? OnEnable() : OnDisable(); });
}

void Component::Retire()
{
    // Goes through `SyncState` while the component still counts as running, to bring `OnDisable`
    // before `OnDestroy`.
    if (m_IsRunning)
        SetEnabled(false);
    if (m_IsCreated)
        Guarded([this] { OnDestroy(); });
    StopAllRoutines();
}

} // namespace Engine
