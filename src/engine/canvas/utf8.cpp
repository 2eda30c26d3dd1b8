/*
 * Decodes and trims UTF-8 by looking only at the top bits of each byte, which tell a lead byte
 * from a continuation.
 */
#include "engine/canvas/utf8.h"

#include <algorithm>
#include <bit>

namespace Engine::Utf8
{
namespace
{

constexpr char32_t kReplacementMark = 0xFFFD;
constexpr int kLongestSequence = 4;

bool IsContinuation(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

} // namespace

char32_t PopFront(std::string_view& text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);

    // The leading one bits give the length of the sequence: 0xC3 has two, so one more byte
    // follows.
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > kLongestSequence)
        return kReplacementMark;

    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i)
    {
        // The offending byte stays in the text, and the next call reads it as the start of a
        // character.
        if (text.empty() || !IsContinuation(text.front()))
            return kReplacementMark;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return character;
}

void PopBack(std::string& text)
{
    while (!text.empty() && IsContinuation(text.back()))
        text.pop_back();
    if (!text.empty())
        text.pop_back();
}

size_t Length(std::string_view text)
{
    // Each character has one byte that is not a continuation.
    return text.size() - std::ranges::count_if(text, IsContinuation);
}

} // namespace Engine::Utf8
