#include "core/modules/cheat_code_param.h"

#include <charconv>

namespace Vexlo
{

template <class Number>
Number InputParam::As() const
{
    const char* const last = value.data() + (value.find_last_not_of(' ') + 1);
    const char* const first = std::find_if(value.data(), last, [](char c) { return c != ' ' && c != '+'; });
    Number number{};
    const auto [end, error] = std::from_chars(first, last, number);
    if (error != std::errc() || end != last || !std::isfinite(number))
        throw std::invalid_argument(fmt::format("\"{}\" is not a number that fits this field", value));
    return number;
}

template int InputParam::As() const;
template std::int64_t InputParam::As() const;
template float InputParam::As() const;
template double InputParam::As() const;

} // namespace Vexlo
