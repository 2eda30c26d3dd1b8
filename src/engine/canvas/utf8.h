#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Engine::Utf8
{

// Takes the first character off `text`, which must not be empty. A broken sequence reads as the replacement mark.
char32_t PopFront(std::string_view& text);
// Takes the last character off `text`, if it has one.
void PopBack(std::string& text);
size_t Length(std::string_view text);

} // namespace Engine::Utf8
