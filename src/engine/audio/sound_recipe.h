#pragma once

#include "engine/records/record.h"

#include <string>
#include <vector>

namespace Engine
{

// One instrument's line of a sound.
struct SoundTrack
{
    std::string instrument;
    std::vector<std::string> notes; // read one after the other; the notation is described at ParseNotes
    float start = 0.f;              // steps of silence before the first note
    int repeat = 1;                 // times the notes are played
    float gain = 1.f;               // relative to the other tracks
    float pan = 0.f;                // -1 left to 1 right
    RECORD(SoundTrack, instrument, notes, start, repeat, gain, pan)
};

// A sound effect or a piece of music, as kept in assets/sounds/.
struct SoundRecipe
{
    float step = 0.1f;  // seconds; the unit of every other time in the recipe
    float steps = 10.f; // length of the clip
    bool loop = false;  // what rings past the end sounds at the start, so a loop has no seam
    float peak = 0.5f;  // the loudest sample; leave room for the sounds that play on top
    float reverb = 0.f; // share of room sound; 0.2 is already a hall
    std::vector<SoundTrack> tracks;
    RECORD(SoundRecipe, step, steps, loop, peak, reverb, tracks)
};

} // namespace Engine
