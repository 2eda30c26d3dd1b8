#include "core/helpers/compare_version.h"

#include <algorithm>
#include <charconv>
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
    bool isValid = true;
    for (size_t start = 0; start <= version.size();)
    {
        const size_t end = std::min(version.find('.', start), version.size());
        const auto [stop, error] =
            std::from_chars(version.data() + start, version.data() + end, numbers.emplace_back());
        isValid = isValid && error == std::errc{} && stop == version.data() + end && numbers.back() >= 0;
        start = end + 1;
    }
    if (!isValid || numbers.size() < kFewestNumbers || numbers.size() > kMostNumbers)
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
