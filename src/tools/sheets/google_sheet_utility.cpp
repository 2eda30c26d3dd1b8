/*
 * Does the part of the sheet import that does not depend on a record type: the download, the local
 * read and the matching key of a column. Both ways of getting rows check for the editor first.
 */
#include "tools/sheets/google_sheet_utility.h"

#include "core/text/string_helper.h"
#include "platform/application.h"
#include "platform/files.h"

namespace Vexlo::GoogleSheetUtility
{

void DownLoadCsvEditor(std::string_view url, bool skipFirstLine, const GoogleSheetToCSV::OnRows& onComplete,
                       const GoogleSheetToCSV::OnError& onError)
{
    if (Platform::Application::isEditor())
        return GoogleSheetToCSV::DownLoadCsvAndWait(url, skipFirstLine, onComplete, onError);

    const std::string error = "A sheet can be imported only in the editor";
    Log::Error("{}", error);
    if (onError)
        onError(error);
}

std::string ColumnKey(std::string_view header)
{
    // The bracketed part goes before the spaces do, so no word of a note ends up in the key.
    return ToLower(Trim(ReplaceAll(StringHelper::RemoveBetweenString(header, "(", ")"), " ", "")));
}

std::optional<SheetRows> ReadLocalCsv(const std::filesystem::path& localUrl)
{
    if (!Platform::Application::isEditor())
        return std::nullopt;
    const std::optional<std::string> text = Platform::ReadFile(localUrl);
    if (!text)
        throw std::runtime_error("Cannot read " + localUrl.string());
    // The first row is kept, because ParseCSVToConfigAsset reads its column names from it.
    return ParseCSV(*text, false);
}

} // namespace Vexlo::GoogleSheetUtility
