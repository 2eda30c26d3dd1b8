#pragma once

#include "core/services/rev_milestone.h"

#include <map>
#include <optional>
#include <vector>

namespace Vexlo
{

// The table of analytics events, from config/analytics_events.json: where each goes, and which numbered events,
// such as "play_level_10", exist at all.
struct AdjustAnalyticEventConfig
{
    using Row = std::vector<std::string>;
    using Rows = std::vector<Row>;
    using NumberedEvents = std::vector<std::pair<int, std::string>>;

    struct PlatformParam
    {
        std::string adjustEventId;        // The attribution token; without one the event does not go there.
        bool isPushEventFirebase = false; // It goes to the analytics SDK.
        bool isAdjustRev = false;         // The attribution SDK takes its value as revenue.
        bool isUnique = false;            // Those two each get it once per install.

        RECORD(PlatformParam, adjustEventId, isPushEventFirebase, isAdjustRev, isUnique)
    };

    struct Param
    {
        std::string gameEvent;
        PlatformParam param;

        RECORD(Param, gameEvent, param)
    };

    // The sheets from which the table is imported.
    struct PlatformConfigUrl
    {
        std::string defaultEventUrl;
        std::string appVersion;
        std::string marketingEventUrl;

        RECORD(PlatformConfigUrl, defaultEventUrl, appVersion, marketingEventUrl)
    };

    // From name to token, for the events that have both. Of two rows with one name the later wins.
    std::map<std::string, std::string> GetDictEvent() const;
    // The first row of that name, or null.
    const Param* GetEventParam(std::string_view eventName) const;
    std::vector<std::string> NamesWith(bool PlatformParam::* flag, bool value) const;

    // The numbers between `prefix` and `end` in the names that do not contain `ignore`, in row order.
    std::vector<int> GetListValueEvent(std::string_view prefix, std::string_view end, std::string_view ignore) const;
    NumberedEvents GetListValueEventWithEvent(std::string_view prefix, std::string_view end) const;
    static std::optional<int> TryGetValueEvent(std::string_view origin, std::string_view first, std::string_view end);

    std::vector<int> GetListPlayLevel() const { return GetListValueEvent("play_level_", "", ""); }
    std::vector<int> GetListPlayLevelFirstTime() const { return GetListValueEvent("play_level_first_time_", "", ""); }
    std::vector<int> GetListInter() const { return GetListValueEvent("inter_", "", "rev_inter"); }
    // A milestone that is not above 0 is logged and left out of these two.
    std::map<RevAdType, std::vector<int>> GetListMilestone() const;
    std::vector<RevMilestone> GetListRevAllAdCentMilestone() const;

    // For authors: fills the table anew from its two sheets. It blocks until the sheet relay has answered.
    void LoadData();
    // No rows after a failure, which is logged.
    static Rows DownloadCsvFromAuthUrl(const std::string& url);
    // Takes in one sheet, whose first row is the header. Every event of the default sheet goes to the analytics SDK.
    void UpdateData(const Rows& rows, bool isDefault);
    // The trimmed cell, or nothing outside the row.
    static std::string GetValue(size_t index, const Row& row);

    PlatformConfigUrl configUrl;
    std::vector<Param> listData;

    RECORD(AdjustAnalyticEventConfig, configUrl, listData)

private:
    NumberedEvents Milestones(std::string_view prefix, std::string_view end) const;
};

} // namespace Vexlo
