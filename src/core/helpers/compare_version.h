#pragma once

#include <string_view>

// How `version` stands to `compareVersion`. A version is two to four numbers joined by dots, and a missing
// number is lower than any present one: 1.2 is lower than 1.2.0. Any other text fails.
namespace Vexlo::CompareVersion
{

bool IsHigher(std::string_view version, std::string_view compareVersion);
bool IsLower(std::string_view version, std::string_view compareVersion);
bool IsEqual(std::string_view version, std::string_view compareVersion);
bool IsHigherOrEqual(std::string_view version, std::string_view compareVersion);
bool IsLowerOrEqual(std::string_view version, std::string_view compareVersion);

} // namespace Vexlo::CompareVersion
