#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Reading text that comes from a store, a server or a person. Only ASCII letters and white space count as such.
namespace Vexlo
{

std::string_view Trim(std::string_view text);
bool IsBlank(std::string_view text);
std::string ToLower(std::string_view text);
bool Contains(std::string_view text, std::string_view part);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
// Every piece between separators, empty ones too.
std::vector<std::string> Split(std::string_view text, char separator);
std::vector<std::string> SplitAtAny(std::string_view text, std::string_view separators);
std::string ReplaceAll(std::string_view text, std::string_view wanted, std::string_view replacement);

// The whole text, white space around it aside, as an int, a std::int64_t, a float or a double in decimal, or as a
// bool: "true" or "false" in any letter case. Nothing when it is something else or does not fit.
template <class T>
std::optional<T> TryParse(std::string_view text);

template <>
std::optional<bool> TryParse<bool>(std::string_view text);

} // namespace Vexlo
