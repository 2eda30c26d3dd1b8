/*
 * Turns the address of an online spreadsheet into that of its CSV export, requests it and hands
 * the rows to callbacks. The document and sheet ids are cut from the given address and joined into
 * the new one. The request then runs either in a routine that waits across frames or in a blocking
 * call, and both end in the same delivery step. The reply is parsed as JSON that holds the rows,
 * not as CSV text.
 */
#include "tools/sheets/google_sheet_to_csv.h"

#include "core/config/servers.h"
#include "core/modules/editor_asset_helper.h"
#include "core/text/parse.h"
#include "core/text/string_helper.h"
#include "engine/records/serialize.h"
#include "platform/http/http.h"

namespace Vexlo
{
namespace
{

constexpr std::string_view StartDocIdSearch = "spreadsheets/d/";
constexpr std::string_view EndDocIdSearch = "/";
constexpr const char* SpreadSheetId = "gid";

// Doubled or trailing separators leave empty pieces, which are removed: "a=1&&b=2" gives two
// pieces, not three.
std::vector<std::string> SplitDroppingEmpty(std::string_view text, std::string_view separators)
{
    std::vector<std::string> pieces = SplitAtAny(text, separators);
    std::erase(pieces, "");
    return pieces;
}

Platform::HttpRequest Request(const std::string& exportUrl)
{
    Log::Info("DownloadCSV: {}", exportUrl);
    return EditorAssetHelper::GetWebRequestCsvFromAuthUrl(exportUrl);
}

// Throws the text that the caller is to hear.
SheetRows ReadRows(const Platform::HttpResponse& response, bool skipFirstLine)
{
    if (!response.isOk())
        throw std::runtime_error("Error downloading: " + response.error);
    Log::Info("csvContent: ");
    Log::Info("{}", response.body);

    // An empty body counts as null, so it ends in the same message as a reply that is a literal
    // null.
    const Json reply = response.body.empty() ? Json() : Json::Parse(response.body);
    if (reply.IsNull())
        throw std::runtime_error("Unknown Error, null Data");
    SheetRows rows = FromJson<SheetRows>(reply);
    // Guards the erase below, which must not reach past the end of an empty list.
    if (skipFirstLine && rows.empty())
        throw std::runtime_error("The sheet has no first row to skip");
    // The flag counts as 0 or 1, so either nothing or just the first row is removed.
    rows.erase(rows.begin(), rows.begin() + skipFirstLine);
    return rows;
}

// Turns a runtime_error from reading into a call of `onError`; an exception of another type goes
// on to the caller.
void Deliver(const Platform::HttpResponse& response, bool skipFirstLine, const GoogleSheetToCSV::OnRows& onComplete,
             const GoogleSheetToCSV::OnError& onError)
{
    std::optional<SheetRows> rows;
    try
    {
        rows = ReadRows(response, skipFirstLine);
    }
    catch (const std::runtime_error& failure)
    {
        Log::Error("{}", failure.what());
        if (onError)
            onError(failure.what());
    }
    // Called outside the try block, so an exception from the receiver's own code is not reported
    // as a failed download. After a failure `rows` is still empty and this is skipped.
    if (rows && onComplete)
        onComplete(*rows);
}

} // namespace

std::string GoogleSheetToCSV::GetDocId(std::string_view url)
{
    // For "spreadsheets/d/abc/edit#gid=7" the cut at the last slash leaves "spreadsheets/d/abc",
    // and what follows the marker is "abc". Without any slash the whole text is searched.
    return StringHelper::GetBetweenString(url.substr(0, url.rfind(EndDocIdSearch)), StartDocIdSearch, "");
}

std::string GoogleSheetToCSV::GetSheetId(std::string_view url)
{
    // The decoder drops everything from "#" on, so "edit#gid=7" is first changed to "edit?gid=7".
    // The index operator yields an empty string when there is no such parameter.
    return DecodeQueryParameters(ReplaceAll(url, "#", "?"))[SpreadSheetId];
}

std::map<std::string, std::string> GoogleSheetToCSV::DecodeQueryParameters(std::string_view uri)
{
    if (uri.empty())
        throw std::invalid_argument("The address is missing");
    uri = uri.substr(0, uri.find('#'));
    const size_t queryStart = std::min(uri.find_first_not_of('?', uri.find('?')), uri.size());

    std::map<std::string, std::string> parameters;
    for (const std::string& segment : SplitDroppingEmpty(uri.substr(queryStart), "&;"))
    {
        const std::vector<std::string> parts = SplitDroppingEmpty(segment, "=");
        // A segment made only of "=" has no parts, and front() needs at least one.
        if (parts.empty())
            continue;
        // A repeated name finds its earlier entry: "a=1&a=2" gives "1,2" for "a". A name without a
        // value gets an empty string.
        const auto [entry, isNew] = parameters.try_emplace(parts.front());
        // The value may hold equals signs itself, so its parts are joined again: "k=a=b" gives
        // "a=b" for "k".
        entry->second += fmt::format("{}{}", isNew ? "" : ",", fmt::join(parts.begin() + 1, parts.end(), "="));
    }
    return parameters;
}

std::string GoogleSheetToCSV::ParseGoogleSheetUrl(std::string_view docId, std::string_view sheetId)
{
    // For "abc" and "7" the result ends in "spreadsheets/d/abc/export?format=csv&gid=7"; with an
    // empty sheet id the last parameter is left out.
    return fmt::format("{}/{}{}/export?format=csv{}{}", servers().spreadsheetHost, StartDocIdSearch, docId,
                       sheetId.empty() ? "" : "&gid=", sheetId);
}

std::string GoogleSheetToCSV::ParseGoogleSheetUrl(std::string_view url)
{
    return ParseGoogleSheetUrl(GetDocId(url), GetSheetId(url));
}

void GoogleSheetToCSV::DownLoadCsv(std::string_view url, bool skipFirstLine, OnRows onComplete, OnError onError)
{
    DownLoadCsv(GetDocId(url), GetSheetId(url), skipFirstLine, std::move(onComplete), std::move(onError));
}

void GoogleSheetToCSV::DownLoadCsv(std::string_view docId, std::string_view sheetId, bool skipFirstLine,
                                   OnRows onComplete, OnError onError)
{
    StartRoutine(DownloadCsvCoroutine(ParseGoogleSheetUrl(docId, sheetId), skipFirstLine, std::move(onComplete),
                                      std::move(onError)));
}

// Takes its arguments by value, because it goes on after the caller has returned; references to
// the caller's strings or callbacks could dangle by then.
Routine GoogleSheetToCSV::DownloadCsvCoroutine(std::string url, bool skipFirstLine, OnRows onComplete, OnError onError)
{
    const Platform::HttpCall call = Platform::Http::Send(Request(url));
    co_await Until([call] { return call.isDone(); });
    Deliver(call.response(), skipFirstLine, onComplete, onError);
}

void GoogleSheetToCSV::DownLoadCsvAndWait(std::string_view url, bool skipFirstLine, const OnRows& onComplete,
                                          const OnError& onError)
{
    Deliver(Platform::Http::SendAndWait(Request(ParseGoogleSheetUrl(url))), skipFirstLine, onComplete, onError);
}

void GoogleSheetToCSV::TestDownloadFromUrl()
{
    const std::string& url = servers().testSheetUrl;
    Log::Info("{} {}", GetDocId(url), GetSheetId(url));
    const auto logCells = [](const SheetRows& rows) {
        for (const auto& row : rows)
            for (const std::string& cell : row)
                Log::Info("{}", cell);
    };
    DownLoadCsv(url, false, logCells, [](const std::string& error) { Log::Info("{}", error); });
}

} // namespace Vexlo
