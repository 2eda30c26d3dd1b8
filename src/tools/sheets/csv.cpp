#include "tools/sheets/csv.h"

#include "core/text/parse.h"

#include <algorithm>

namespace Vexlo
{
namespace
{

// Drops the quotes, and masks the separators that they protected.
std::string CleanReturnInCsvTexts(std::string_view text)
{
    std::string clean;
    bool isQuoted = false;
    for (const char c : ReplaceAll(text, "\"\"", "'"))
    {
        if (c == '"')
            isQuoted = !isQuoted;
        else if (isQuoted && (c == '\n' || c == ','))
            clean += c == ',' ? "<c>" : "<br>";
        // Left in, the other half of a quoted line break would still end the row.
        else if (!isQuoted || c != '\r')
            clean += c;
    }
    return clean;
}

std::string DecodeSpecialCharsFromCSV(std::string_view cell)
{
    return ReplaceAll(ReplaceAll(ReplaceAll(cell, "\\", ""), "<br>", "\n"), "<c>", ",");
}

// A carriage return and a line feed in either order are one break.
std::vector<std::string> SplitLines(std::string_view text)
{
    std::vector<std::string> lines(1);
    for (size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] != '\r' && text[i] != '\n')
            lines.back() += text[i];
        else
            lines.emplace_back();
        if (text.substr(i, 2) == "\r\n" || text.substr(i, 2) == "\n\r")
            ++i;
    }
    return lines;
}

} // namespace

SheetRows ParseCSV(std::string_view text, bool skipFirstLine)
{
    SheetRows rows;
    for (const std::string& line : SplitLines(CleanReturnInCsvTexts(text)))
    {
        std::vector<std::string>& cells = rows.emplace_back(Split(line, ','));
        cells.resize(std::min(cells.size(), rows.front().size()));
        std::ranges::transform(cells, cells.begin(), DecodeSpecialCharsFromCSV);
    }
    if (skipFirstLine)
        rows.erase(rows.begin());
    return rows;
}

} // namespace Vexlo
