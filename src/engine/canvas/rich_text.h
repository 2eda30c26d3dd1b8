#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

namespace Engine
{

struct TextStyle
{
    bool bold = false;
    bool italic = false;
    std::optional<float> size; // canvas units; none: the label's own
    std::optional<Color> color;
};

struct StyledCharacter
{
    char32_t character = 0;
    TextStyle style;
};

// Decodes UTF-8 into `out`, applying <b>, <i>, <size=40> and <color=red> or <color=#rrggbb[aa]> when `readTags` is set.
// Anything else in angle brackets is ordinary text.
void ParseRichText(std::string_view text, bool readTags, std::vector<StyledCharacter>& out);

} // namespace Engine
