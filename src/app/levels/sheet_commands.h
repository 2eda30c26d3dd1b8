#pragma once

#include <string>

// The actions of `tarnlow-levels` that read spreadsheets, through the relay of config/servers.json. They run as
// inside the editor. Each throws when it fails, and an import that fails leaves its asset as it was.
namespace Vexlo::SheetCommands
{

// One line a row, with tabs between the cells.
void PrintSheet(const std::string& url);
// From the sheet that the asset names, or from a CSV file when one is given.
void ImportNotifications(const std::string& csvFile);
// From the two sheets that the asset names.
void ImportEvents();

} // namespace Vexlo::SheetCommands
