/*
 * Turns colours into hex text and back: `Parse` yields nothing for malformed input, while
 * `ToString` clamps channels that are out of range, so a sum of colours can still be written.
 */
#include "engine/math/color.h"

#include "engine/math/math.h"

#include <charconv>

#include <fmt/format.h>

namespace Engine
{

std::optional<Color> Color::Parse(std::string_view text)
{
    if (!text.starts_with('#'))
        return std::nullopt;
    text.remove_prefix(1);

    uint32_t value = 0;
    // An empty or too long run of digits gets past this test, and the size checks below turn it
    // down.
    if (std::from_chars(text.begin(), text.end(), value, 16).ptr != text.end())
        return std::nullopt;

    if (text.size() == 3)
        return Color{(value >> 8) / 15.f, ((value >> 4) & 0xF) / 15.f, (value & 0xF) / 15.f};
    if (text.size() == 6)
        return Hex(value);
    if (text.size() == 8)
        return Hex(value >> 8, (value & 0xFF) / 255.f);
    return std::nullopt;
}

std::string Color::ToString() const
{
    const auto byte = [](float channel) { return std::lround(Clamp01(channel) * 255.f); };
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b), byte(a));
}

} // namespace Engine
