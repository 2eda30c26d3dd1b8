#pragma once

#include "core/prelude.h"
#include "tools/sheets/csv.h"

#include <map>
#include <optional>

namespace Vexlo
{

// Downloads the rows of an online spreadsheet through the sheet relay.
class GoogleSheetToCSV : public Component
{
public:
    // Either may be empty.
    using OnRows = std::function<void(const SheetRows&)>;
    using OnError = std::function<void(const std::string&)>;

    // What lies between "spreadsheets/d/" and the last slash.
    static std::string GetDocId(std::string_view url);
    // Empty when the address names no sheet.
    static std::string GetSheetId(std::string_view url);
    // The values of a name that comes more than once are joined with commas. Throws for an empty address.
    static std::map<std::string, std::string> DecodeQueryParameters(std::string_view uri);

    // The address of the sheet's CSV export.
    static std::string ParseGoogleSheetUrl(std::string_view docId, std::string_view sheetId);
    static std::string ParseGoogleSheetUrl(std::string_view url);

    void DownLoadCsv(std::string_view url, bool skipFirstLine, OnRows onComplete, OnError onError);
    void DownLoadCsv(std::string_view docId, std::string_view sheetId, bool skipFirstLine, OnRows onComplete,
                     OnError onError);
    // The same for a command-line tool, which has no frames: it blocks until the relay has answered.
    static void DownLoadCsvAndWait(std::string_view url, bool skipFirstLine, const OnRows& onComplete,
                                   const OnError& onError);

    // Logs the cells of the test sheet.
    void TestDownloadFromUrl();

private:
    static Routine DownloadCsvCoroutine(std::string url, bool skipFirstLine, OnRows onComplete, OnError onError);
};

} // namespace Vexlo
