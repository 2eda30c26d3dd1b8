#pragma once

#include "core/events/payload.h"
#include "core/prelude.h"

// What a component implements to be located and driven by `EventController`.
namespace Vexlo
{

// What travels on the controller bus: `{this, LevelType::Coin}`.
struct EventParam
{
    Ref<Trackable> sender;
    Payload p0, p1, p2, p3, p4;
};

struct IController
{
    virtual void LocateController() = 0;
};

struct IGroup
{
    virtual void LocateGroup() = 0;
};

// Holds the whole game back until the player's consent is recorded.
struct IConsentGate
{
    virtual void AwaitConsent(std::function<void()> onRecorded) = 0;
};

struct IEventBehaviour
{
    // Asked before every call.
    virtual bool IsActive() const = 0;
};

struct IEventAwake : virtual IEventBehaviour
{
    virtual void BehaviourAwake() = 0;
};

struct IEventStart : virtual IEventBehaviour
{
    virtual void BehaviourStart() = 0;
};

struct IEventUpdate : virtual IEventBehaviour
{
    virtual void BehaviourUpdate(float deltaTime) = 0;
};

struct IEventFixedUpdate : virtual IEventBehaviour
{
    virtual void BehaviourFixedUpdate(float deltaTime) = 0;
};

struct IEventLateUpdate : virtual IEventBehaviour
{
    virtual void BehaviourLateUpdate(float deltaTime) = 0;
};

struct IEventPauseApp : virtual IEventBehaviour
{
    virtual void BehaviourPauseApp(bool isPause) = 0;
};

struct IEventQuitApp : virtual IEventBehaviour
{
    virtual void BehaviourQuitApp() = 0;
};

struct IEventListener : virtual IEventBehaviour
{
    virtual void OnEventRaise(std::string_view gameEvent, const EventParam& param) = 0;
};

} // namespace Vexlo
