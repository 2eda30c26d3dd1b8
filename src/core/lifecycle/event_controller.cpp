/*
 * Puts one dispatcher in charge of the game, has the controllers and groups register, and then
 * passes the engine's callbacks on to the controllers that implement the matching interface.
 * Creation chooses the dispatcher, registers, and wakes it, either at once or when the consent
 * gate calls back. Waking fills the phase lists from the children of the static container and of
 * the dispatcher itself; later callbacks walk those lists in the same order. The run state
 * remembers who is in charge, so the static event calls need no reference to it.
 */
#include "core/lifecycle/event_controller.h"

#include "core/helpers/camera_helper.h"
#include "core/registry/controllers.h"
#include "engine/loop/loop.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "platform/application.h"
#include "platform/run_state.h"

namespace Vexlo
{
namespace
{

constexpr int kTargetFrameRate = 60;

struct InCharge
{
    Ref<EventController> instance;
    Ref<StaticObjectsContainer> staticObjects;
    // The dispatchers of the current scene have been counted.
    bool isCheckInstance = false;
};

InCharge& inCharge()
{
    return Platform::RunState<InCharge>();
}

// A newcomer takes over from the dispatcher of an earlier scene.
void ChooseInstance()
{
    std::vector<EventController*> newcomers = Scene::FindAll<EventController>();
    // With the current dispatcher taken out, an empty list means that it stays, and a single
    // newcomer replaces it.
    std::erase(newcomers, inCharge().instance.get());
    if (newcomers.size() > 1)
        throw std::logic_error("More than 1 EventController on Scene");
    if (newcomers.empty())
        return;
    if (inCharge().instance)
        inCharge().instance->object().Destroy();
    inCharge().instance = newcomers.front();
}

void KeepFirstContainer()
{
    Ref<StaticObjectsContainer>& kept = inCharge().staticObjects;
    for (StaticObjectsContainer* container : Scene::FindAll<StaticObjectsContainer>())
    {
        // With none kept yet, the first container found is taken; the others are destroyed, as are
        // the copies that later scenes bring.
        if (!kept)
            kept = container;
        if (kept == container)
            Scene::KeepAcrossLoads(container->object());
        else
            container->object().Destroy();
    }
}

void AppendTwoLevels(const SceneObject& parent, std::vector<SceneObject*>& objects)
{
    for (SceneObject* child : parent.children())
    {
        // A child comes just before its own children, and nothing deeper is taken: A with a1 and
        // a2, then B, gives A, a1, a2, B.
        objects.push_back(child);
        std::ranges::copy(child->children(), std::back_inserter(objects));
    }
}

} // namespace

template <class Interface>
void EventController::Phase<Interface>::Gather(const std::vector<SceneObject*>& objects)
{
    // The interface pointer cannot tell whether its component still exists, so a `Ref` is stored
    // beside it. A controller that is inactive now is left out of the phase, even if it is
    // switched on later.
    for (SceneObject* object : objects)
        if (Interface* member = object->Get<Interface>(); member && member->IsActive())
            m_Members.emplace_back(dynamic_cast<Component*>(member), member);
}

template <class Interface>
template <class Call>
void EventController::Phase<Interface>::ForEachActive(Call call) const
{
    // The `Ref` is tested before the member is touched. Both tests come right before the call, so
    // a controller that an earlier one has just switched off is skipped.
    for (const auto& [component, member] : m_Members)
        if (component && member->IsActive())
            call(*member);
}

template <class Interface>
template <class... Args>
void EventController::Phase<Interface>::Run(void (Interface::*callback)(Args...), Args... args) const
{
    ForEachActive([&](Interface& member) { Log::Guarded([&] { (member.*callback)(args...); }); });
}

void EventController::RaiseEvent(std::string_view gameEvent, const EventParam& param)
{
    // Unlike `Run`, this does not guard the calls: an exception from a listener ends the pass and
    // reaches the raiser.
    if (const EventController* self = inCharge().instance.get())
        self->m_Listeners.ForEachActive([&](IEventListener& listener) { listener.OnEventRaise(gameEvent, param); });
}

void EventController::RaiseEventDelay(float timeDelay, std::string_view gameEvent, const EventParam& param)
{
    if (EventController* self = inCharge().instance.get())
        self->StartRoutine(IERaiseEventDelay(timeDelay, std::string(gameEvent), param));
}

// Takes its arguments by value, as the caller's text and parameters may be gone after the wait.
// The event then goes to whichever dispatcher is in charge by that time.
Routine EventController::IERaiseEventDelay(float timeDelay, std::string gameEvent, EventParam param)
{
    co_await Seconds(timeDelay);
    RaiseEvent(gameEvent, param);
}

void EventController::OnCreate()
{
    // The first dispatcher created in a scene chooses for all of them. `OnStart` clears the flag,
    // so that the next scene chooses again.
    if (!std::exchange(inCharge().isCheckInstance, true))
        ChooseInstance();
    if (inCharge().instance != this)
        return;

    Log::Info("EventController Awake");
    if (m_IsDontDestroy)
        Scene::KeepAcrossLoads(object());
    // Must come before `Locate`, which looks for controllers below the kept container.
    KeepFirstContainer();
    Locate();
    WakeAfterConsent();
}

std::vector<SceneObject*> EventController::ControllerObjects() const
{
    std::vector<SceneObject*> objects;
    if (const auto& container = inCharge().staticObjects; container && container->staticControllersParent)
        AppendTwoLevels(*container->staticControllersParent, objects);
    AppendTwoLevels(object(), objects);
    return objects;
}

void EventController::Locate()
{
    Controllers::Add(this);
    for (SceneObject* candidate : ControllerObjects())
        if (IController* controller = candidate->Get<IController>(); controller && candidate->activeSelf())
            controller->LocateController();
    for (IGroup* group : Scene::FindAll<IGroup>())
        group->LocateGroup();
}

void EventController::WakeAfterConsent()
{
    IConsentGate* gate = Scene::Find<IConsentGate>();
    if (!gate)
        return Wake();

    // Switched off, the object gets no engine updates while consent is pending. Its own switch
    // also marks the wait, so a second callback finds it on and does nothing.
    object().SetActive(false);
    gate->AwaitConsent([self = Ref(this)] {
        if (!self || self->object().activeSelf())
            return;
        // Has to precede `Wake`: a `FeatureController` below an inactive object reports itself
        // inactive and would not be gathered.
        self->object().SetActive(true);
        self->Wake();
    });
}

void EventController::Wake()
{
    const std::vector<SceneObject*> objects = ControllerObjects();
    // All lists are filled before the first `BehaviourAwake`, so an event raised from there
    // already reaches the listeners.
    m_Listeners.Gather(objects);
    m_AwakeEvents.Gather(objects);
    m_StartEvents.Gather(objects);
    m_UpdateEvents.Gather(objects);
    m_FixedUpdateEvents.Gather(objects);
    m_PauseAppEvents.Gather(objects);
    m_QuitAppEvents.Gather(objects);
    m_LateUpdateEvents.Gather(objects);

    if (Platform::Application::isEditor())
        Log::SetFilter(Log::Level::Info);
    CameraHelper::SetMainCam(Camera::Main());
    Loop::SetTargetFrameRate(kTargetFrameRate);
    m_AwakeEvents.Run(&IEventAwake::BehaviourAwake);
}

void EventController::OnStart()
{
    Log::Info("EventController Start");
    inCharge().isCheckInstance = false;
    m_StartEvents.Run(&IEventStart::BehaviourStart);
}

void EventController::OnUpdate()
{
    m_UpdateEvents.Run(&IEventUpdate::BehaviourUpdate, Time::deltaTime());
}

void EventController::OnLateUpdate()
{
    m_LateUpdateEvents.Run(&IEventLateUpdate::BehaviourLateUpdate, Time::deltaTime());
}

void EventController::OnFixedUpdate()
{
    m_FixedUpdateEvents.Run(&IEventFixedUpdate::BehaviourFixedUpdate, Time::kFixedDeltaTime);
}

void EventController::OnApplicationPause(bool isPaused)
{
    m_PauseAppEvents.Run(&IEventPauseApp::BehaviourPauseApp, isPaused);
}

void EventController::OnApplicationQuit()
{
    m_QuitAppEvents.Run(&IEventQuitApp::BehaviourQuitApp);
}

} // namespace Vexlo
