#pragma once

#include "engine/base/ref.h"
#include "engine/routines/routine.h"

#include <cstdint>

namespace Engine
{

class SceneObject;

// The callbacks that are delivered only to components that override them, so that the rest cost nothing.
enum class Hook : uint8_t
{
    Update,
    FixedUpdate,
    LateUpdate,
    Gui,
    TransformChanged,
};

// One piece of a scene object's behaviour, made by `SceneObject::Add`. A component runs while it is enabled
// and its object is active. An exception in a callback is logged, and the frame goes on.
class Component : public Trackable
{
public:
    Component();
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    // Not yet known in the constructor: see `OnAttach`.
    SceneObject& object() const;
    int instanceId() const { return m_InstanceId; }

    bool enabled() const { return m_IsEnabled; }
    void SetEnabled(bool isEnabled);
    // Between `OnEnable` and `OnDisable`.
    bool isRunning() const { return m_IsRunning; }

    // Removes the component at the end of the frame.
    void Destroy();

    // Runs the routine up to its first wait. It ends with this component, or when the object is switched off;
    // on an inactive object it does not start.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    // At once when added, active or not. For the engine's own components.
    virtual void OnAttach() {}
    // When the object is active for the first time, even if the component is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    // Once, before the first update.
    virtual void OnStart() {}
    virtual void OnFixedUpdate() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    // The immediate-mode pass, after the late update.
    virtual void OnGui() {}
    virtual void OnDisable() {}
    // Only after `OnCreate`. Not called when the process dies, so resources belong in the destructor.
    virtual void OnDestroy() {}

    virtual void OnApplicationPause(bool /*isPaused*/) {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationQuit() {}

    // These three come at once, active or not. The first also comes when an ancestor moves.
    virtual void OnTransformChanged() {}
    virtual void OnParentChanged() {}
    virtual void OnLayerChanged() {}

private:
    friend class SceneObject;
    friend class SceneState;

    bool Wants(Hook hook) const { return m_Hooks & (1 << static_cast<int>(hook)); }
    // Delivers whichever of created, enabled and disabled is due.
    void SyncState();
    void Retire();

    SceneObject* m_Object = nullptr;
    int m_InstanceId;
    uint8_t m_Hooks = 0;
    // The frame lists that hold this component; it leaves them lazily.
    uint8_t m_Listed = 0;
    bool m_IsEnabled = true;
    bool m_IsCreated = false;
    bool m_IsRunning = false;
    bool m_IsStarted = false;
    bool m_HasRoutines = false;
};

namespace Detail
{

// A callback that `T` only inherits is still a public member of `Component`. These are concepts so that naming a
// private override makes them false, and is no error.
using InheritedCallback = void (Component::*)();
template <class T>
concept InheritsUpdate = std::same_as<decltype(&T::OnUpdate), InheritedCallback>;
template <class T>
concept InheritsFixedUpdate = std::same_as<decltype(&T::OnFixedUpdate), InheritedCallback>;
template <class T>
concept InheritsLateUpdate = std::same_as<decltype(&T::OnLateUpdate), InheritedCallback>;
template <class T>
concept InheritsGui = std::same_as<decltype(&T::OnGui), InheritedCallback>;
template <class T>
concept InheritsTransformChanged = std::same_as<decltype(&T::OnTransformChanged), InheritedCallback>;

// One bit for each hook that `T` overrides.
template <class T>
constexpr uint8_t HooksOf()
{
    const auto bit = [](Hook hook, bool isInherited) { return isInherited ? 0 : 1 << static_cast<int>(hook); };
    return bit(Hook::Update, InheritsUpdate<T>) | bit(Hook::FixedUpdate, InheritsFixedUpdate<T>) |
           bit(Hook::LateUpdate, InheritsLateUpdate<T>) | bit(Hook::Gui, InheritsGui<T>) |
           bit(Hook::TransformChanged, InheritsTransformChanged<T>);
}

} // namespace Detail

} // namespace Engine
