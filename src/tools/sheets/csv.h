#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Vexlo
{

using SheetRows = std::vector<std::vector<std::string>>;

// No row has more cells than the first. A doubled quote reads as an apostrophe, "<br>" as a line break and "<c>"
// as a comma; backslashes are dropped.
SheetRows ParseCSV(std::string_view text, bool skipFirstLine);

// The pieces between any of the separators, the empty ones too.
std::vector<std::string> SplitAtAny(std::string_view text, std::string_view separators);
std::string ReplaceAll(std::string_view text, std::string_view wanted, std::string_view replacement);

} // namespace Vexlo
