#pragma once

#include "core/events/event_list.h"
#include "core/lifecycle/lifecycle.h"
#include "core/registry/base_behaviour.h"

namespace Vexlo
{

// Registers under its own class, and takes part while its object's own switch is on.
class Controller : public _BaseBehaviour, public IController, public virtual IEventBehaviour
{
public:
    void LocateController() override { Controllers::AddAsOwnType(*this); }
    bool IsActive() const override { return object().activeSelf(); }
};

// A controller that also rests while one of its parents is off.
class FeatureController : public Controller
{
public:
    bool IsActive() const override { return object().activeInHierarchy(); }
};

// Registers in `Pool` under its own class, wherever in the scene it is.
class Group : public _BaseBehaviour, public IGroup
{
public:
    void LocateGroup() override { Pool::SetAsOwnType(*this); }
};

} // namespace Vexlo
