#pragma once

#include "core/prelude.h"

// The testers' allow-list of advertising ids that is kept in a spreadsheet, and cached between runs.
namespace Vexlo::IdfaOnlineForCheatCode
{

inline constexpr std::string_view LOCAL_IDFA_KEY = "cheatcode_idfa_list";

// Asks the spreadsheet at most once a run. `onComplete` is not called when there is no list to be had.
void CheckContainInOnlineIDFA(const std::string& idfa, std::function<void(bool)> onComplete);

void LoadCachedListIdfa();
void SaveCachedListIdfa();

// Hands on the reply, or an empty text after a failure.
Routine IEDownloadOnlineIDFA(std::function<void(const std::string&)> onComplete);
// Whatever has the shape of an advertising id: five words joined by hyphens.
std::vector<std::string> GetAllIdfaFromCsv(std::string_view textSource);

} // namespace Vexlo::IdfaOnlineForCheatCode
