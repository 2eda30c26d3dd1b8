#pragma once

#include "core/events/event_list.h"
#include "core/lifecycle/lifecycle.h"

namespace Vexlo
{

// The home of the controllers that outlive a scene.
struct StaticObjectsContainer : Component
{
    Ref<SceneObject> staticControllersParent;
};

struct EventListeners
{
    std::vector<Ref<Component>> listenersBehaviour;
};

// The entry of the game's own logic. It registers the controllers and groups, waits for consent, and from then
// on drives the controllers and carries their bus. Their order in the scene is the order of every call.
class EventController : public Component
{
public:
    explicit EventController(bool isDontDestroy = false) : m_IsDontDestroy(isDontDestroy) {}

    // Calls every active listener before it returns. Does nothing until the controllers have been gathered.
    static void RaiseEvent(std::string_view gameEvent, const EventParam& param = {});
    static void RaiseEventDelay(float timeDelay, std::string_view gameEvent, const EventParam& param = {});

private:
    // The controllers that take part in one phase.
    template <class Interface>
    class Phase
    {
    public:
        void Gather(const std::vector<SceneObject*>& objects);
        template <class Call>
        void ForEachActive(Call call) const;
        // A controller that fails does not keep the call from those after it: one of them may have to save.
        template <class... Args>
        void Run(void (Interface::*callback)(Args...), Args... args) const;

    private:
        std::vector<std::pair<Ref<Component>, Interface*>> m_Members;
    };

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnFixedUpdate() override;
    void OnApplicationPause(bool isPaused) override;
    void OnApplicationQuit() override;

    std::vector<SceneObject*> ControllerObjects() const;
    void Locate();
    void WakeAfterConsent();
    void Wake();
    static Routine IERaiseEventDelay(float timeDelay, std::string gameEvent, EventParam param);

    bool m_IsDontDestroy;
    Phase<IEventListener> m_Listeners;
    Phase<IEventAwake> m_AwakeEvents;
    Phase<IEventStart> m_StartEvents;
    Phase<IEventUpdate> m_UpdateEvents;
    Phase<IEventFixedUpdate> m_FixedUpdateEvents;
    Phase<IEventPauseApp> m_PauseAppEvents;
    Phase<IEventQuitApp> m_QuitAppEvents;
    Phase<IEventLateUpdate> m_LateUpdateEvents;
};

} // namespace Vexlo
