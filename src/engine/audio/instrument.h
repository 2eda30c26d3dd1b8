#pragma once

#include "engine/records/record.h"

#include <string>
#include <vector>

namespace Engine
{

// One sine wave of an instrument's tone. Sounds are sums of sines, so they never alias.
struct Overtone
{
    float ratio = 1.f; // of the note's frequency; whole numbers sound like strings and pipes, others like bells
    float gain = 1.f;
    float decay = 0.f; // seconds to fall to 37 %; 0 holds for the whole note
    RECORD(Overtone, ratio, gain, decay)
};

// A band of noise centred on the note's frequency: breath, shakers, whooshes and blasts.
struct NoiseBand
{
    float gain = 0.f;
    float ratio = 1.f;     // centre of the band, as a multiple of the note's frequency
    float resonance = 1.f; // higher is narrower and whistles more
    float decay = 0.f;     // seconds to fall to 37 %; 0 holds for the whole note
    RECORD(NoiseBand, gain, ratio, resonance, decay)
};

// How a note sounds. The instruments are listed in assets/sounds/instruments.json.
struct Instrument
{
    std::string name;
    std::vector<Overtone> overtones;
    NoiseBand noise;
    float attack = 0.003f;    // seconds to full volume; below 0.001 the start clicks
    float release = 0.05f;    // seconds of fading after the note's written end
    float bend = 0.f;         // semitones off pitch at the start of the note
    float bendTime = 0.05f;   // seconds for the bend to shrink to 37 %
    float vibrato = 0.f;      // semitones either way
    float vibratoRate = 5.5f; // swings per second
    RECORD(Instrument, name, overtones, noise, attack, release, bend, bendTime, vibrato, vibratoRate)

    void Validate() const;
};

struct InstrumentList
{
    std::vector<Instrument> instruments;
    RECORD(InstrumentList, instruments)
};

} // namespace Engine
