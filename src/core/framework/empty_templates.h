#pragma once

#include "core/lifecycle/controller.h"
#include "engine/records/record.h"

// Starting points to copy for a new controller, group, configuration, record or enumeration.
namespace Vexlo
{

class _EmptyController : public Controller, public IEventListener, public IEventAwake, public IEventStart
{
public:
    void BehaviourAwake() override {}
    void BehaviourStart() override {}

    void OnEventRaise(std::string_view gameEvent, const EventParam&) override
    {
        if (gameEvent == EventList::NONE)
            Log::Info("event none");
    }
};

class _EmptyGroup : public Group
{
public:
    Ref<SceneObject> emptyObject;
    Ref<SceneObject> emptyTransform;
};

struct _EmptyConfig
{
    int configData = 0;
    RECORD(_EmptyConfig, configData)
};

struct Empty
{
    int emptyData = 0;
    RECORD(Empty, emptyData)
};

enum class _EmptyEnum
{
    ENUM_1,
    ENUM_2
};
ENUM_NAMES(_EmptyEnum, ENUM_1, ENUM_2)

} // namespace Vexlo
