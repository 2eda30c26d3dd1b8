#pragma once

#include <string_view>
#include <vector>

namespace Engine
{

struct Note
{
    float start = 0.f;  // steps
    float length = 1.f; // steps
    int pitch = 0;      // semitones above A4 (440 Hz)
    int endPitch = 0;   // differs from `pitch` for a slide
};

struct Phrase
{
    std::vector<Note> notes;
    float length = 0.f; // steps, rests included
};

// Reads words separated by spaces, each one step long unless it ends in ":steps":
//   C5 F#4 Bb3   notes          C4+E4+G4   a chord          C4>C6   a slide
//   .            a rest         |          a bar line, for the reader only
// Throws JsonError naming the word that cannot be read.
Phrase ParseNotes(std::string_view text);

} // namespace Engine
