/*
 * Gives analytics back-ends two shared services: sending unique events once, and holding events
 * until an SDK is ready. The record of unique events lies in pooled save data, common to all
 * modules and kept apart by type, while each module has its own cache.
 */
#include "services/analytics/base_analytic_module.h"

#include "core/lifecycle/event_controller.h"
#include "core/registry/pool.h"
#include "services/analytics/adjust_analytic_event_config.h"

namespace Vexlo
{

void BaseAnalyticModule::InitEventConfig(std::shared_ptr<const AdjustAnalyticEventConfig> eventConfig)
{
    m_EventConfig = std::move(eventConfig);
}

AnalyticSaveData& BaseAnalyticModule::AnalyticData()
{
    return Pool::Get<AnalyticSaveData>();
}

bool BaseAnalyticModule::CheckPushedUniqueEvent(const std::string& eventName, AnalyticDataParamType type) const
{
    // Without a table, or without a row for the name, an event counts as repeatable.
    const auto* row = m_EventConfig ? m_EventConfig->GetEventParam(eventName) : nullptr;
    if (!row || !row->param.isUnique)
        return false;
    if (IsPushedUniqueEvent(eventName, type))
        return true;
    // The event is recorded before it is sent, so a caller that gets false should go on to send
    // it.
    AddAnalyticSaveData(eventName, type);
    return false;
}

void BaseAnalyticModule::AddAnalyticSaveData(const std::string& eventName, AnalyticDataParamType type)
{
    AnalyticData().AddData(eventName, type);
    EventController::RaiseEvent(EventList::Service::ON_ADD_ANALYTIC_SAVE_DATA);
}

bool BaseAnalyticModule::IsPushedUniqueEvent(const std::string& eventName, AnalyticDataParamType type)
{
    return AnalyticData().IsPushedEvent(eventName, type);
}

void BaseAnalyticModule::Cache(AnalyticEventData event)
{
    Log::Info("{} waits for an SDK that is not ready", event.eventName);
    m_ListCachedEvents.push_back(std::move(event));
}

void BaseAnalyticModule::ReplayCache()
{
    if (m_ListCachedEvents.empty())
        return;
    Log::Info("Sending {} cached events", m_ListCachedEvents.size());
    // The list is emptied before the loop, so an event that PushEvent caches again joins a fresh
    // list, not the one being walked, and waits for the next replay.
    for (const AnalyticEventData& event : std::exchange(m_ListCachedEvents, {}))
        PushEvent(event.eventName, event.value, event.param);
}

} // namespace Vexlo
