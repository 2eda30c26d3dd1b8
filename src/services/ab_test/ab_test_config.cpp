/*
 * Derives a test's date, versions and rule names from the strings in its configuration. The date
 * is the number after the last underscore of the key, and a version is the number after the last
 * "v" of a group's name. The names of the rules are built from the date unless custom ones are
 * given.
 */
#include "services/ab_test/ab_test_config.h"

#include "core/prelude.h"
#include "core/text/parse.h"
#include "platform/random.h"
#include "services/ab_test/ab_test_date.h"

namespace Vexlo
{
namespace
{

int NumberAfterLast(char mark, std::string_view name)
{
    const size_t place = name.rfind(mark);
    // Without the test for npos, adding 1 would wrap to 0 and the whole name would be parsed.
    const auto number = place == std::string_view::npos ? std::nullopt : TryParse<int>(name.substr(place + 1));
    if (!number)
        Log::Error("AB name \"{}\" does not end in \"{}\" and a number", name, mark);
    return number.value_or(0);
}

} // namespace

int ABTestConfig::Date() const
{
    return NumberAfterLast('_', KeyName);
}

int ABTestConfig::GetVersion(int index) const
{
    if (HasGroup(index))
        return NumberAfterLast('v', ListEventsAB[index]);
    Log::Error("AB test {} has no group {}", KeyName, index);
    return 0;
}

ABTestDate ABTestConfig::GetAbTestDate(int index) const
{
    return {.config = *this, .date = Date(), .version = GetVersion(index)};
}

std::optional<std::string> ABTestConfig::GetLastAbName() const
{
    return ListEventsAB.empty() ? std::nullopt : std::optional(ListEventsAB.back());
}

bool ABTestConfig::IsPlatform(std::string_view platformName) const
{
    // A blank name on either side matches everything.
    return IsBlank(platformName) || IsBlank(platform) || EqualsIgnoreCase(platformName, platform);
}

std::string ABTestConfig::GetAbTestAction(std::string_view prefix) const
{
    // Any prefix other than the update one gives the result rule.
    return prefix == UPDATE_PREFIX ? GetUpdateAbTestAction() : GetResultAbTestAction();
}

std::string ABTestConfig::GetUpdateAbTestAction() const
{
    return IsBlank(customUpdateAction) ? fmt::format("{}{}", UPDATE_PREFIX, Date()) : customUpdateAction;
}

std::string ABTestConfig::GetResultAbTestAction() const
{
    return IsBlank(customResultAction) ? fmt::format("{}{}", RESULT_PREFIX, Date()) : customResultAction;
}

int ABTestConfig::CheckSemiOverride() const
{
    // The first test matters at 0 percent, where a roll of exactly 0 would otherwise count as a
    // hit.
    return percentOverride > 0.f && Platform::Random::Range(0.f, 100.f) <= percentOverride ? 1 : 0;
}

void ABTestConfig::SetDefaultRatioAndAB()
{
    ListRandomRatio.assign(ListEventsAB.size(), 1);
    // The first group keeps its name and sets the base: if it ends in "v3", the next two end in
    // "v4" and "v5". The wider type keeps the sum from overflowing.
    for (int index = 1; index < groupCount(); ++index)
        ListEventsAB[index] = fmt::format("{}_v{}", KeyName, std::int64_t{GetVersion(0)} + index);
}

} // namespace Vexlo
