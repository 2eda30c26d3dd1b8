/*
 * Formats countdowns and integers, and finds or removes text between two markers. Both marker
 * functions rest on FindBetween, which yields offsets into the text, and then differ in whether
 * they keep what lies inside the span or outside it. Texts for plain integers are cached in the
 * run state.
 */
#include "core/text/string_helper.h"

#include "platform/run_state.h"
#include "platform/time_span.h"

#include <map>
#include <optional>

#include <fmt/format.h>

namespace Vexlo::StringHelper
{
namespace
{

// Where the text between two markers lies.
struct Span
{
    size_t from;
    size_t to;
};

// The end marker is sought only after the start marker, so ")a(b)" gives from 3 and to 4, with
// `to` just past the last character between them.
std::optional<Span> FindBetween(std::string_view text, std::string_view start, std::string_view end)
{
    const size_t marker = text.find(start);
    if (marker == text.npos)
        return std::nullopt;
    const size_t from = marker + start.size();
    const size_t to = end.empty() ? text.size() : text.find(end, from);
    return to == text.npos ? std::nullopt : std::optional(Span{from, to});
}

std::string TwoFields(int large, int small)
{
    return fmt::format("{:02}:{:02}", large, small);
}

} // namespace

std::string ConvertTimeInSecondToString(float seconds)
{
    const auto time = Platform::TimeSpan::FromSeconds(seconds);
    if (time.hours() == 0)
        return TwoFields(time.minutes(), time.seconds());
    return time.days() > 0 ? TwoFields(time.days(), time.hours()) : TwoFields(time.hours(), time.minutes());
}

const std::string& GetNumber(int number)
{
    // A type of its own keeps this cache apart from any other map of the same kind in the run
    // state.
    struct MapNumber : std::map<int, std::string>
    {};
    // A new number gets an empty text, which no finished one can be, so empty means not made yet.
    // Map entries do not move when others are added, so references handed out earlier stay good.
    std::string& text = Platform::RunState<MapNumber>()[number];
    if (text.empty())
        text = std::to_string(number);
    return text;
}

std::string GroupThousands(std::int64_t number)
{
    std::string text = std::to_string(number);
    // The minus is no digit: without this, -123 would become "-,123". Working from the right keeps
    // the positions still to come valid.
    const int firstDigit = number < 0 ? 1 : 0;
    for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3)
        text.insert(at, ",");
    return text;
}

std::string RemoveBetweenString(std::string_view text, std::string_view start, std::string_view end)
{
    const std::optional<Span> span = FindBetween(text, start, end);
    if (!span || end.empty() || span->from == span->to)
        return std::string(text);
    // `from` lies after the start marker, so its length is taken off again: "a(b)c" has from 2 and
    // to 3, and leaves "ac".
    return std::string(text.substr(0, span->from - start.size())).append(text.substr(span->to + end.size()));
}

std::string RemoveBetweenParenthesis(std::string_view text)
{
    return RemoveBetweenString(text, "(", ")");
}

std::string GetBetweenString(std::string_view text, std::string_view start, std::string_view end,
                             bool includeStartEndString)
{
    const std::optional<Span> span = FindBetween(text, start, end);
    if (!span)
        return "";
    const std::string_view between = text.substr(span->from, span->to - span->from);
    return includeStartEndString ? fmt::format("{}{}{}", start, between, end) : std::string(between);
}

} // namespace Vexlo::StringHelper
