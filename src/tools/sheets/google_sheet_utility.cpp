#include "tools/sheets/google_sheet_utility.h"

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
    std::string key(header);
    const size_t open = key.find('(');
    if (const size_t close = key.find(')', open); close != std::string::npos)
        key.erase(open, close - open + 1);
    return ToLower(Trim(ReplaceAll(key, " ", "")));
}

std::optional<SheetRows> ReadLocalCsv(const std::filesystem::path& localUrl)
{
    if (!Platform::Application::isEditor())
        return std::nullopt;
    const std::optional<std::string> text = Platform::ReadFile(localUrl);
    if (!text)
        throw std::runtime_error("Cannot read " + localUrl.string());
    return ParseCSV(*text, false);
}

} // namespace Vexlo::GoogleSheetUtility
