/*
 * Reads note text by cutting views off its front, without copying characters. ParseNotes splits at
 * spaces; AddWord takes off the length, then each member of a chord, then the end of a slide. The
 * phrase's growing length is the start of each new word and finally the total.
 */
#include "engine/audio/notation.h"

#include "engine/records/asset.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace Engine
{
namespace
{

// A letter's index is its distance from C in semitones: E is at 4, F at 5, A at 9.
constexpr std::string_view kOctaveFromC = "C D EF G A B";
constexpr int kSemitonesPerOctave = 12;
constexpr int kA4FromC0 = 57;

// Returns what stands before the first separator and leaves the rest in `text`.
std::string_view TakeUntil(std::string_view& text, char separator)
{
    const std::string_view head = text.substr(0, text.find(separator));
    // Without a separator the head is the whole text, and the minimum keeps the removal from
    // running past its end.
    text.remove_prefix(std::min(text.size(), head.size() + 1));
    return head;
}

int ParsePitch(std::string_view word)
{
    // The sizes are tested first, so an empty word is refused before a character is read.
    const bool hasAccidental = word.size() == 3 && (word[1] == '#' || word[1] == 'b');
    const bool isNote = (word.size() == 2 || hasAccidental) && word[0] >= 'A' && word[0] <= 'G' && word.back() >= '0' &&
                        word.back() <= '9';
    Require(isNote, "notes", fmt::format("\"{}\" is not a note", word));

    int semitone = static_cast<int>(kOctaveFromC.find(word[0]));
    if (hasAccidental)
        semitone += word[1] == '#' ? 1 : -1;
    // A4 gives 48 + 9 - 57 = 0, and Bb3 gives 36 + 10 - 57 = -11.
    return (word.back() - '0') * kSemitonesPerOctave + semitone - kA4FromC0;
}

float ParseLength(std::string_view word)
{
    if (word.empty())
        return 1.f;
    float steps = 0.f;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), steps);
    const bool isLength = error == std::errc{} && end == word.data() + word.size() && steps > 0.f;
    Require(isLength, "notes", fmt::format("\"{}\" is not a length", word));
    return steps;
}

void AddWord(Phrase& phrase, std::string_view word)
{
    std::string_view chord = TakeUntil(word, ':');
    const float length = ParseLength(word);
    while (!chord.empty() && chord != ".")
    {
        std::string_view slide = TakeUntil(chord, '+');
        const int pitch = ParsePitch(TakeUntil(slide, '>'));
        phrase.notes.push_back({phrase.length, length, pitch, slide.empty() ? pitch : ParsePitch(slide)});
    }
    // Grows after the loop, so a chord's notes share one start; a rest only does this.
    phrase.length += length;
}

} // namespace

Phrase ParseNotes(std::string_view text)
{
    Phrase phrase;
    while (!text.empty())
    {
        const std::string_view word = TakeUntil(text, ' ');
        if (!word.empty() && word != "|")
            AddWord(phrase, word);
    }
    return phrase;
}

} // namespace Engine
