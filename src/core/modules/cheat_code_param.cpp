/*
 * Turns the text of a panel field into a number, and builds the label of a switch entry.
 */
#include "core/modules/cheat_code_param.h"

#include "core/text/parse.h"

#include <cmath>

namespace Vexlo
{

template <class Number>
Number InputParam::As() const
{
    const std::optional<Number> number = TryParse<Number>(value);
    // A parsed infinity or NaN is refused just like unreadable text, so callers get finite numbers
    // only.
    if (!number || !std::isfinite(*number))
        throw std::invalid_argument(fmt::format("\"{}\" is not a number that fits this field", value));
    return *number;
}

template int InputParam::As() const;
template std::int64_t InputParam::As() const;
template float InputParam::As() const;
template double InputParam::As() const;

std::string SwitchLabel(std::string_view label, bool isOn)
{
    return fmt::format("{}: {}", label, isOn ? "True" : "False");
}

} // namespace Vexlo
