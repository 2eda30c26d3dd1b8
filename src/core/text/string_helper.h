#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Vexlo::StringHelper
{

// The two largest fields of a countdown: "mm:ss", "hh:mm" or "dd:hh".
std::string ConvertTimeInSecondToString(float seconds);

// Each text is made once, and is good until the run ends.
const std::string& GetNumber(int number);
// "1,234,567"
std::string GroupThousands(std::int64_t number);

// Removes the first `start`, the first `end` after it and what lies between them. The text comes back unchanged
// when a marker is missing or nothing lies between them.
std::string RemoveBetweenString(std::string_view text, std::string_view start, std::string_view end);
std::string RemoveBetweenParenthesis(std::string_view text);

// What lies between the first `start` and the first `end` after it, or "" when a marker is missing.
// An empty `end` stands for the end of the text.
std::string GetBetweenString(std::string_view text, std::string_view start, std::string_view end,
                             bool includeStartEndString = false);

} // namespace Vexlo::StringHelper
