#pragma once

#include "core/services/analytic_save_data.h"
#include "core/services/interfaces/analytic_service.h"

namespace Vexlo
{

// An event that waits for its SDK.
struct AnalyticEventData
{
    std::string eventName;
    float value = 1.f;
    AnalyticParams param;
};

// What the back-ends share: the event table, the off switch, the cache, and the marks of once-only events.
class BaseAnalyticModule : public IAnalyticEvent
{
public:
    static constexpr std::string_view ANALYTIC_DATA_KEY = AnalyticSaveData::kStoreKey;

    void Init() override {}
    void Init(std::shared_ptr<const AdjustAnalyticEventConfig> eventConfig) override
    {
        InitEventConfig(std::move(eventConfig));
    }
    void PushCachedEvents() override {}
    void SetUserProperty(const std::string&, const std::string&) override {}
    bool IsDisable() const override { return m_IsDisable; }
    void SetDisable(bool isDisable) override { m_IsDisable = isDisable; }

    void InitEventConfig(std::shared_ptr<const AdjustAnalyticEventConfig> eventConfig);

protected:
    static AnalyticSaveData& AnalyticData();
    // True when the event is once-only and this back-end has sent it. Otherwise such an event is marked as sent.
    bool CheckPushedUniqueEvent(const std::string& eventName, AnalyticDataParamType type) const;
    static void AddAnalyticSaveData(const std::string& eventName, AnalyticDataParamType type);
    static bool IsPushedUniqueEvent(const std::string& eventName, AnalyticDataParamType type);

    void Cache(AnalyticEventData event);
    // Hands the cached events to `PushEvent` again, oldest first.
    void ReplayCache();

private:
    std::shared_ptr<const AdjustAnalyticEventConfig> m_EventConfig;
    std::vector<AnalyticEventData> m_ListCachedEvents;
    bool m_IsDisable = false;
};

} // namespace Vexlo
