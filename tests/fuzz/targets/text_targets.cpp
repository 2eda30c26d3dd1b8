/*
 * Feeds any bytes to the readers of sheets, rich text and zip archives and checks what comes out.
 * ReadCsv also passes its rows on to ImportNotifications, so the import meets the same odd sheets.
 * A refusal counts as fine just in the form of the exception caught at that call; any other goes
 * on to the caller.
 */
#include "engine/canvas/text_layout.h"
#include "engine/records/asset.h"
#include "fuzz/targets/fuzz_target.h"
#include "services/notifications/notification_data.h"
#include "support/harness/temporary_folder.h"
#include "tools/sheets/csv.h"
#include "tools/sheets/google_sheet_utility.h"
#include "tools/sheets/zip_utils.h"

namespace fs = std::filesystem;

namespace Vexlo::Fuzz
{
namespace
{

// As the import of the notifications' texts: a sheet that does not fit changes nothing, and one that fits gives an
// asset that reads back as it was written.
void ImportNotifications(const SheetRows& rows)
{
    NotificationData before;
    // One entry is there beforehand, so that a refused sheet which cleared or changed the list
    // would show. The import writes straight into the list of data, and before stays as the
    // yardstick.
    before.listInfo.push_back({.id = "7", .message = "kept", .time = 2.f});
    NotificationData data = before;
    try
    {
        GoogleSheetUtility::ParseCSVToConfigAsset(rows, NotificationData::kAssetName, data.listInfo);
    }
    catch (const std::invalid_argument&)
    {
        Expect(ToJson(data) == ToJson(before), "a sheet that does not fit leaves the list as it was");
        return;
    }
    const std::string asset = ToAssetText(data);
    const auto again = FromJson<NotificationData>(Json::Parse(asset), JsonStyle::Asset);
    Expect(ToAssetText(again) == asset, "an imported asset reads back the same");
}

} // namespace

void ReadCsv(const std::string& input)
{
    const SheetRows rows = ParseCSV(input, false);
    // This check must come first, because front() and begin() + 1 below need at least one row.
    Expect(!rows.empty(), "there is a first row");
    for (const std::vector<std::string>& row : rows)
        Expect(row.size() <= rows.front().size(), "no row has more cells than the first");
    Expect(ParseCSV(input, true) == SheetRows(rows.begin() + 1, rows.end()), "only the first row is skipped");
    ImportNotifications(rows);
}

void ReadRichText(const std::string& input)
{
    Engine::TextLayout layout;
    layout.SetText(input, true);
    // The same layout is arranged twice, so the second round also shows whether anything is left
    // over from the first.
    for (const bool wrap : {false, true})
    {
        layout.Arrange({.box = {300.f, 120.f}, .fontSize = 40.f, .minFontSize = 20.f, .wrap = wrap});
        // A character takes at least one byte, so the byte count is an upper limit: é has two
        // bytes and gives one glyph at most.
        Expect(layout.glyphs().size() <= input.size(), "no character is made up");
        // One infinite or NaN part makes the whole sum so, which lets a single test cover all
        // three.
        for (const Engine::TextLayout::Glyph& glyph : layout.glyphs())
            Expect(std::isfinite(glyph.pen.x + glyph.pen.y + glyph.size), "every character has a place");
    }
}

void ReadZip(const std::string& input)
{
    constexpr size_t kBufferSize = 4096;
    // The archive is unpacked one level down, so an entry named ../x would land beside target,
    // where the loop below finds it. The loop runs after a refusal too, as files may have been
    // written before it.
    const TemporaryFolder outside;
    try
    {
        ZipUtils::ExtractZipFile(input, outside.path() / "target", kBufferSize);
    }
    catch (const std::runtime_error&)
    {
        // The way to refuse an archive.
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(outside.path()))
        Expect(entry.path().filename() == "target", "nothing is written outside the folder");
}

} // namespace Vexlo::Fuzz
