#include "core/helpers/compare_version.h"

#include "core/text/parse.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

namespace Vexlo::CompareVersion
{
namespace
{

constexpr size_t kFewestNumbers = 2;
constexpr size_t kMostNumbers = 4;

std::vector<int> Parse(std::string_view version)
{
    std::vector<int> numbers;
    for (const std::string& piece : Split(version, '.'))
        numbers.push_back(TryParse<int>(piece).value_or(-1));
    if (numbers.size() < kFewestNumbers || numbers.size() > kMostNumbers || std::ranges::min(numbers) < 0)
        throw std::invalid_argument(fmt::format("\"{}\" is not a version", version));
    return numbers;
}

} // namespace

bool IsHigher(std::string_view version, std::string_view compareVersion)
{
    return Parse(version) > Parse(compareVersion);
}

bool IsLower(std::string_view version, std::string_view compareVersion)
{
    return Parse(version) < Parse(compareVersion);
}

bool IsEqual(std::string_view version, std::string_view compareVersion)
{
    return Parse(version) == Parse(compareVersion);
}

bool IsHigherOrEqual(std::string_view version, std::string_view compareVersion)
{
    return Parse(version) >= Parse(compareVersion);
}

bool IsLowerOrEqual(std::string_view version, std::string_view compareVersion)
{
    return Parse(version) <= Parse(compareVersion);
}

} // namespace Vexlo::CompareVersion
