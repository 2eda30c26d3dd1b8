/*
 * Cuts up, compares and converts text, using ASCII rules that do not depend on the locale. Trim
 * underlies the blank test and both forms of TryParse, while Split is SplitAtAny with a single
 * separator. Trim gives back a view into the caller's text, which must outlive it; the splitting
 * and replacing functions return copies.
 */
#include "core/text/parse.h"

#include <charconv>
#include <cstdint>

namespace Vexlo
{

std::string_view Trim(std::string_view text)
{
    constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
    const size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos)
        return {};
    // A first character that is not white space was found, so the search for the last one succeeds
    // too.
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::vector<std::string> Split(std::string_view text, char separator)
{
    return SplitAtAny(text, {&separator, 1});
}

std::vector<std::string> SplitAtAny(std::string_view text, std::string_view separators)
{
    // Starting with one piece means that empty text gives one empty piece, and "a,,b" gives "a",
    // "" and "b".
    std::vector<std::string> pieces(1);
    for (const char character : text)
    {
        if (separators.find(character) == std::string_view::npos)
            pieces.back() += character;
        else
            pieces.emplace_back();
    }
    return pieces;
}

std::string ReplaceAll(std::string_view text, std::string_view wanted, std::string_view replacement)
{
    std::string result;
    // An empty `wanted` would match at 0 for ever, so it leaves the text as it is. The search goes
    // on after each match and does not look into replacements: "aa" to "b" turns "aaa" into "ba".
    for (size_t at = 0; !wanted.empty() && (at = text.find(wanted)) != std::string_view::npos;)
    {
        result.append(text.substr(0, at)).append(replacement);
        text.remove_prefix(at + wanted.size());
    }
    return result.append(text);
}

bool IsBlank(std::string_view text)
{
    return Trim(text).empty();
}

std::string ToLower(std::string_view text)
{
    std::string lower(text);
    // Bytes outside A to Z stay as they are, which keeps multi-byte UTF-8 characters whole.
    for (char& letter : lower)
        if (letter >= 'A' && letter <= 'Z')
            letter += 'a' - 'A';
    return lower;
}

bool Contains(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b)
{
    return ToLower(a) == ToLower(b);
}

template <class T>
std::optional<T> TryParse(std::string_view text)
{
    text = Trim(text);
    // from_chars accepts a minus but no plus, so one plus is dropped here. "+-5" keeps its plus
    // and therefore fails.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);

    T number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // from_chars stops without an error at the first character it cannot use, as at the "a" of
    // "12a", so the end must be checked as well.
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return number;
}

template <>
std::optional<bool> TryParse<bool>(std::string_view text)
{
    const std::string word = ToLower(Trim(text));
    if (word != "true" && word != "false")
        return std::nullopt;
    return word == "true";
}

// The template's body is visible only in this file, so another number type needs its own line here
// before other files can link to it.
template std::optional<int> TryParse(std::string_view);
template std::optional<std::int64_t> TryParse(std::string_view);
template std::optional<float> TryParse(std::string_view);
template std::optional<double> TryParse(std::string_view);

} // namespace Vexlo
