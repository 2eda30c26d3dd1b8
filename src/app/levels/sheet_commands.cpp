/*
 * Prints a spreadsheet, or imports one into a configuration asset. Both imports pass through the
 * Import template, which loads the asset, lets a callback fill it, and then either saves it or
 * throws. Printing needs no asset and goes straight to the download.
 */
#include "app/levels/sheet_commands.h"

#include "engine/records/asset.h"
#include "platform/application.h"
#include "services/analytics/adjust_analytic_event_config.h"
#include "services/notifications/notification_data.h"
#include "tools/sheets/google_sheet_utility.h"

#include <fmt/ranges.h>

namespace Vexlo::SheetCommands
{
namespace
{

constexpr std::string_view kEventsAsset = "config/analytics_events.json";

void ActAsEditor()
{
    Platform::Application::Configure({.profile = Platform::Profile::Editor, .dataFolder = {}});
}

// Runs the import on the asset's record, and saves it only if nothing went wrong and some rows came.
template <class Asset, class Row>
void Import(std::string_view assetName, std::vector<Row> Asset::* rows, const std::function<void(Asset&)>& import)
{
    ActAsEditor();
    bool hasFailed = false;
    const Log::Subscription watch([&](Log::Level level, std::string_view) { hasFailed |= level >= Log::Level::Error; });
    // The import fills this local object, so a throw before SetDirty discards its changes.
    auto asset = LoadAsset<Asset>(assetName);
    import(asset);
    // An empty list counts as a failure even when no error was logged, so that a blank sheet
    // cannot wipe the asset.
    if (hasFailed || (asset.*rows).empty())
        throw std::runtime_error(fmt::format("Nothing was imported; {} is unchanged", assetName));
    GoogleSheetUtility::SetDirty(assetName, asset);
    fmt::print("{}: {} rows\n", assetName, (asset.*rows).size());
}

} // namespace

void PrintSheet(const std::string& url)
{
    ActAsEditor();
    const auto print = [](const SheetRows& rows) {
        for (const auto& row : rows)
            fmt::print("{}\n", fmt::join(row, "\t"));
    };
    // The last callback turns a failed download into an exception, which main reports with status
    // 1.
    GoogleSheetUtility::DownLoadCsvEditor(
        url, false, print, [](const std::string&) { throw std::runtime_error("The sheet was not read"); });
}

void ImportNotifications(const std::string& csvFile)
{
    Import<NotificationData>(NotificationData::kAssetName, &NotificationData::listInfo, [&](NotificationData& data) {
        if (csvFile.empty())
            data.SetDataFromGoogleDoc();
        else
            GoogleSheetUtility::ParseLocalCsvToConfigAsset(csvFile, NotificationData::kAssetName, data.listInfo);
    });
}

void ImportEvents()
{
    using Table = AdjustAnalyticEventConfig;
    // LoadData is a member function. std::function calls it on the asset that Import passes in.
    Import<Table>(kEventsAsset, &Table::listData, &Table::LoadData);
}

} // namespace Vexlo::SheetCommands
