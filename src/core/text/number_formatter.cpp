/*
 * Turns numbers into short texts. MinifyFormat rounds first, then a switch in the run state sends
 * the result to scientific notation or to Minify, which picks the largest power of 1000 that fits
 * and joins a scaled number to its suffix. FormatMoney stands apart: it stays in whole integers,
 * cuts instead of rounding, and has its own letters beyond B.
 */
#include "core/text/number_formatter.h"

#include "platform/run_state.h"

#include <cmath>

#include <fmt/format.h>

namespace Vexlo::NumberFormatter
{
namespace
{

constexpr std::string_view ALPHABET_STR = "abcdefghijklmnopqrstuvwxyz";
constexpr std::string_view kNamedSuffixes = "KMBT";
// The 4 named suffixes and 78 letter pairs, three first letters times 26. This bounds the index
// that Suffix receives.
constexpr int kSuffixCount = 82;
constexpr std::int64_t kThousand = 1'000;
constexpr std::int64_t kMillion = 1'000'000;
constexpr std::int64_t kBillion = 1'000'000'000;
constexpr std::int64_t kTrillion = 1'000'000'000'000;

struct FormatterSwitches
{
    bool isDebug = false;
};

// Stands for 1000 to the power of `index + 1`.
std::string Suffix(size_t index)
{
    if (index < kNamedSuffixes.size())
        return {kNamedSuffixes[index]};
    // Index 4 gives pair 0, "aa"; index 30 gives pair 26, "ba"; index 81 gives pair 77, "cz".
    const size_t pair = index - kNamedSuffixes.size();
    return {ALPHABET_STR[pair / ALPHABET_STR.size()], ALPHABET_STR[pair % ALPHABET_STR.size()]};
}

// Halves round away from zero, and trailing zeros are left out.
std::string WithDecimals(double num, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    return ToInvariantCultureString(std::round(num * scale) / scale);
}

} // namespace

bool DebugNumberFormat()
{
    return Platform::RunState<FormatterSwitches>().isDebug;
}

void SetDebugNumberFormat(bool isOn)
{
    Platform::RunState<FormatterSwitches>().isDebug = isOn;
}

double Round(double d, int digits)
{
    if (d <= 0.0)
        return d;
    // Whole powers of ten are exact and their inverses are not, so scale by the former either way.
    const double excess = std::floor(std::log10(d)) + 1.0 - digits;
    // For 12345 to 3 digits the excess is 2, so 123.45 becomes 123 and then 12300. For 0.01234 it
    // is -4, so 123.4 becomes 123 and then 0.0123.
    const double scale = std::pow(10.0, std::abs(excess));
    return excess >= 0.0 ? std::nearbyint(d / scale) * scale : std::nearbyint(d * scale) / scale;
}

std::string Minify(double num)
{
    // Largest unit first, so the first match is the right one. Negative numbers and those below
    // 1000 match none and are written without a suffix.
    for (int index = kSuffixCount - 1; index >= 0; --index)
        if (const double unit = std::pow(10.0, 3 * (index + 1)); num >= unit)
            return WithDecimals(num / unit, 2) + Suffix(index);
    return ToInvariantCultureString(num);
}

std::string MinifyFormat(double num)
{
    // Rounding before the unit is chosen lets a number move up: 999999 becomes 1000000 and reads
    // "1M", not "1000K".
    const double rounded = Round(num, 3);
    return DebugNumberFormat() ? DebugNumberFormation(rounded) : Minify(rounded);
}

std::string DebugNumberFormation(double num)
{
    // 1500 first gives "1.5E+03". The size of "E00" counts its terminator, so it equals the four
    // characters of "E+03", and a zero goes in before the last two digits. An exponent that
    // already has three digits is left alone.
    std::string text = fmt::format("{:.1E}", num);
    // The exponent has three digits.
    if (std::isfinite(num) && text.find('E') == text.size() - std::size("E00"))
        text.insert(text.size() - 2, "0");
    return text;
}

std::string ToInvariantCultureString(double num)
{
    // At most 15 significant digits hide binary noise, so 0.1 + 0.2 reads "0.3". From 1E+15 up the
    // exponent form takes over.
    return fmt::format("{:.15G}", num);
}

std::string MinifySuperCashValue(double num)
{
    // The fraction is dropped before any comparison, so 999.9 reads "999" and gets no space.
    const double whole = std::floor(num);
    if (whole > kMillion)
        return Minify(whole);
    std::string text = fmt::format("{:.0f}", whole);
    return whole >= kThousand ? text.insert(text.size() - 3, " ") : text;
}

std::string MinifyIncomeFactor(double num)
{
    return WithDecimals(num, 1);
}

std::string FormatPriceText(int num)
{
    return fmt::format("{}", static_cast<float>(num) - 0.01f);
}

std::string FormatMoney(std::int64_t num, bool isFullFormat)
{
    // Negative amounts also leave here, written in full. Below, integer division cuts the rest
    // off: 199999 gives "199K".
    if (isFullFormat || num < 100 * kThousand)
        return std::to_string(num);
    if (num < 10 * kMillion)
        return fmt::format("{}K", num / kThousand);
    if (static_cast<float>(num) < 10.f * kBillion)
        return fmt::format("{}M", num / kMillion);
    if (num < kTrillion)
        return fmt::format("{}B", num / kBillion);

    // 10^12 leaves 1 with letter 0, "1aa"; 10^15 leaves 1 with letter 1, "1bb". The largest 64-bit
    // number ends at "9cc", so the index stays inside the alphabet.
    size_t letter = 0;
    for (num /= kTrillion; num >= kThousand; num /= kThousand)
        ++letter;
    return fmt::format("{0}{1}{1}", num, ALPHABET_STR[letter]);
}

std::string FormatMoney(int num, bool isFullFormat)
{
    // The explicit type selects the 64-bit overload; a plain int would call this function again.
    return FormatMoney(std::int64_t{num}, isFullFormat);
}

bool InRange(int value, int minimum, int maximum)
{
    return minimum <= value && value <= maximum;
}

} // namespace Vexlo::NumberFormatter
