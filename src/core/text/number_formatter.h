#pragma once

#include "engine/records/serialize.h"
#include "platform/time_span.h"

#include <cstdint>
#include <string>
#include <vector>

// Texts for large numbers, prices and durations. The decimal separator is always a point.
namespace Vexlo::NumberFormatter
{

enum class TimeSuffix
{
    d,
    h,
    m,
    s
};

// While true, MinifyFormat writes scientific notation.
bool DebugNumberFormat();
void SetDebugNumberFormat(bool isOn);

// To `digits` significant digits, ties to even. Zero and negative numbers come back unchanged.
double Round(double d, int digits);
// 1500 gives "1.5K"; after K, M, B and T come "aa" to "cz".
std::string Minify(double num);
// Minify, after rounding to three significant digits.
std::string MinifyFormat(double num);
// 1500 gives "1.5E+003".
std::string DebugNumberFormation(double num);
std::string ToInvariantCultureString(double num);
// 12345 gives "12 345"; above a million as Minify.
std::string MinifySuperCashValue(double num);
// With one decimal at most.
std::string MinifyIncomeFactor(double num);
// 5 gives "4.99".
std::string FormatPriceText(int num);
// Whole units only: "100K", "12M", "20B", then "1aa" and "1bb".
std::string FormatMoney(std::int64_t num, bool isFullFormat);
std::string FormatMoney(int num, bool isFullFormat);

std::int64_t SecondsToMinutes(std::int64_t seconds);
std::int64_t SecondsToHours(std::int64_t seconds);
// "2d 5h", "3h 15m" or "4m 0s".
std::string ConvertTimeToDayHoursMinuteSeconds(Platform::TimeSpan time);
// "49:05:07".
std::string ConvertTimeToHoursMinuteSeconds(Platform::TimeSpan time);
// "1d 2h ": two parts unless `getFull`, each followed by a space; "0s" for no time.
std::string FormatTimeString(std::int64_t totalSeconds, bool getFull);
std::string FormatTimeString(double totalSeconds, bool getFull);
// The units worth showing, largest first, none larger than `maxSuffix`.
std::vector<TimeSuffix> GetNeededSuffixesOrdered(Platform::TimeSpan timeSpan, int maxSuffixCount, TimeSuffix maxSuffix);

bool InRange(int value, int minimum, int maximum);

template <class T>
std::string JsonSerialize(const T& object)
{
    return Engine::ToJsonText(object);
}

} // namespace Vexlo::NumberFormatter
