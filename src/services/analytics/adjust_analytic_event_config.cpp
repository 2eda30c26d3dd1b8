/*
 * Builds the table of analytics events from two downloaded sheets and answers queries on it.
 * LoadData empties listData, and UpdateData merges each sheet into it by event name. The queries
 * scan that list in row order. Those for numbered events all read the number out of the name
 * through TryGetValueEvent, and the milestone queries also pass through Milestones, which drops
 * numbers not above 0.
 */
#include "services/analytics/adjust_analytic_event_config.h"

#include "core/modules/editor_asset_helper.h"
#include "core/prelude.h"
#include "core/services/service_data.h"
#include "core/text/parse.h"
#include "core/text/string_helper.h"
#include "engine/records/serialize.h"
#include "platform/http/http.h"

namespace Vexlo
{
namespace
{

constexpr float kCentsPerDollar = 100.f;

// Beyond every row when there is no such column.
size_t ColumnOf(const AdjustAnalyticEventConfig::Row& header, std::string_view title)
{
    // Titles are trimmed before the comparison, so stray spaces around a header cell do no harm;
    // otherwise the title must match exactly.
    const auto column = std::ranges::find(header, title, Trim);
    return column == header.end() ? std::string::npos : column - header.begin();
}

} // namespace

std::map<std::string, std::string> AdjustAnalyticEventConfig::GetDictEvent() const
{
    std::map<std::string, std::string> tokens;
    for (const Param& row : listData)
        if (!row.gameEvent.empty() && !row.param.adjustEventId.empty())
            tokens[row.gameEvent] = row.param.adjustEventId;
    return tokens;
}

const AdjustAnalyticEventConfig::Param* AdjustAnalyticEventConfig::GetEventParam(std::string_view eventName) const
{
    // The pointer leads into listData, so it must not be kept across a LoadData or UpdateData,
    // which can move or remove the rows.
    const auto row = std::ranges::find(listData, eventName, &Param::gameEvent);
    return row == listData.end() ? nullptr : &*row;
}

std::vector<std::string> AdjustAnalyticEventConfig::NamesWith(bool PlatformParam::* flag, bool value) const
{
    std::vector<std::string> names;
    for (const Param& row : listData)
        if (row.param.*flag == value)
            names.push_back(row.gameEvent);
    return names;
}

std::vector<int> AdjustAnalyticEventConfig::GetListValueEvent(std::string_view prefix, std::string_view end,
                                                              std::string_view ignore) const
{
    std::vector<int> numbers;
    for (const auto& [number, name] : GetListValueEventWithEvent(prefix, end))
        if (ignore.empty() || !Contains(name, ignore))
            numbers.push_back(number);
    return numbers;
}

auto AdjustAnalyticEventConfig::GetListValueEventWithEvent(std::string_view prefix, std::string_view end) const
    -> NumberedEvents
{
    NumberedEvents events;
    for (const Param& row : listData)
        if (const auto number = TryGetValueEvent(row.gameEvent, prefix, end))
            events.emplace_back(*number, row.gameEvent);
    return events;
}

std::optional<int> AdjustAnalyticEventConfig::TryGetValueEvent(std::string_view origin, std::string_view first,
                                                               std::string_view end)
{
    // Text that is not a whole number gives no value, which keeps similar families apart: for the
    // prefix "play_level_", the name "play_level_first_time_3" leaves "first_time_3" and is passed
    // over.
    return TryParse<int>(StringHelper::GetBetweenString(origin, first, end, false));
}

auto AdjustAnalyticEventConfig::Milestones(std::string_view prefix, std::string_view end) const -> NumberedEvents
{
    NumberedEvents milestones;
    for (const auto& [number, name] : GetListValueEventWithEvent(prefix, end))
    {
        if (number > 0)
            milestones.emplace_back(number, name);
        else
            Log::Error("The milestone of the event {} is not above 0", name);
    }
    return milestones;
}

std::map<RevAdType, std::vector<int>> AdjustAnalyticEventConfig::GetListMilestone() const
{
    std::map<RevAdType, std::vector<int>> milestones;
    for (const RevAdType kind : {RevAdType::INTER, RevAdType::BANNER, RevAdType::REWARD, RevAdType::INTER_N_REWARD})
    {
        // Indexing creates the entry, so each of the four kinds is in the result, with an empty
        // list if it has no milestones.
        std::vector<int>& counts = milestones[kind];
        for (const auto& [count, name] : Milestones(ServiceData::GetPrefixEvent(kind), ""))
            counts.push_back(count);
        Log::Warning("{}:{}", EnumName(kind), fmt::join(counts, ","));
    }
    return milestones;
}

std::vector<RevMilestone> AdjustAnalyticEventConfig::GetListRevAllAdCentMilestone() const
{
    std::vector<RevMilestone> milestones;
    for (const auto& [cents, name] : Milestones("rev_all_ad_", "_cent"))
    {
        // The names count in cents and the step is in dollars: "rev_all_ad_50_cent" gives 50 / 100
        // = 0.5.
        milestones.emplace_back(name, static_cast<float>(cents) / kCentsPerDollar);
        Log::Warning("{0}:{1}", name, milestones.back().step);
    }
    return milestones;
}

void AdjustAnalyticEventConfig::LoadData()
{
    // The old rows go before the downloads start, so a failed download leaves its sheet's events
    // out rather than keeping the former ones. The order of the two sheets matters: for a name in
    // both, the marketing row's settings stand.
    listData.clear();
    UpdateData(DownloadCsvFromAuthUrl(configUrl.defaultEventUrl), true);
    UpdateData(DownloadCsvFromAuthUrl(configUrl.marketingEventUrl), false);
}

AdjustAnalyticEventConfig::Rows AdjustAnalyticEventConfig::DownloadCsvFromAuthUrl(const std::string& url)
{
    const Platform::HttpResponse reply =
        Platform::Http::SendAndWait(EditorAssetHelper::GetWebRequestCsvFromAuthUrl(url));
    if (!reply.isOk())
    {
        Log::Error("Download Error");
        Log::Error("Downloading: {}", url);
        return {};
    }
    Log::Info("Data downloaded:\n{}", reply.body);
    // The body is read as JSON, a list of rows that are lists of strings, and not as CSV text.
    const std::optional<Rows> rows = FromJsonText<Rows>(reply.body);
    if (!rows)
        Log::Error("The answer for {} is not a list of rows", url);
    return rows.value_or(Rows());
}

void AdjustAnalyticEventConfig::UpdateData(const Rows& rows, bool isDefault)
{
    // A failed download also arrives as no rows; the header lookups below need at least one.
    if (rows.empty())
        return;
    // Columns are found by title, so they may change places in the sheet. A missing one makes
    // GetValue return an empty string for every row, which reads as no token or as false.
    const size_t tokenColumn = ColumnOf(rows.front(), "Attribution");
    const size_t analyticsColumn = ColumnOf(rows.front(), "Analytics");
    const size_t revenueColumn = ColumnOf(rows.front(), "Attribution in app revenue");

    for (const Row& row : std::span(rows).subspan(1))
    {
        const std::string name = GetValue(0, row);
        if (name.empty())
            continue;
        // A known name is updated in its old place instead of being added again, so an import into
        // an empty table leaves one row for each name.
        const auto known = std::ranges::find(listData, name, &Param::gameEvent);
        Param& entry = known == listData.end() ? listData.emplace_back() : *known;
        entry.gameEvent = name;
        // All settings are replaced together, none merged with the earlier row's. Only the exact
        // text "TRUE" sets a flag; "true" or "1" does not. Uniqueness has no column: it follows
        // from "unique" anywhere in the event's name.
        entry.param = {.adjustEventId = GetValue(tokenColumn, row),
                       .isPushEventFirebase = isDefault || GetValue(analyticsColumn, row) == "TRUE",
                       .isAdjustRev = GetValue(revenueColumn, row) == "TRUE",
                       .isUnique = Contains(name, "unique")};
    }
}

std::string AdjustAnalyticEventConfig::GetValue(size_t index, const Row& row)
{
    return index < row.size() ? std::string(Trim(row[index])) : std::string();
}

} // namespace Vexlo
