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

} // namespace Vexlo
