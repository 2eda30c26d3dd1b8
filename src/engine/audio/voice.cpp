/*
 * Builds a note by adding sines and filtered noise into one mono wave. RenderNote first works out
 * the frequency at each sample, which also fixes the length of the wave. Overtones and noise both
 * follow that curve, so a slide, bend or vibrato moves them together. The envelope is applied
 * last, to the finished sum.
 */
#include "engine/audio/voice.h"

#include "engine/audio/samples.h"
#include "engine/math/math.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace Engine
{
namespace
{

constexpr float kSampleTime = 1.f / kSampleRate;
constexpr float kA4Hertz = 440.f;
constexpr float kHighestHertz = 16000.f; // overtones above it are dropped, before they could alias
constexpr float kSilence = 1e-4f;        // -80 dB: a decaying sound ends here

using Wave = std::vector<float>;

float DecayPerSample(float decay)
{
    // A factor for each sample: over `decay` seconds they multiply to exp(-1), about 0.37, and a
    // factor of 1 holds the level.
    return decay > 0.f ? std::exp(-kSampleTime / decay) : 1.f;
}

// The note's frequency at each sample: its slide, the instrument's bend and the vibrato.
Wave Frequencies(const Instrument& instrument, const Note& note, float held)
{
    Wave hertz(SampleCount(held + instrument.release));
    for (size_t i = 0; i < hertz.size(); ++i)
    {
        const float time = static_cast<float>(i) * kSampleTime;
        // Slides evenly in semitones, arrives when `held` is over and keeps the end pitch through
        // the release.
        float pitch =
            std::lerp(static_cast<float>(note.pitch), static_cast<float>(note.endPitch), std::min(time / held, 1.f));
        if (instrument.bend != 0.f)
            pitch += instrument.bend * std::exp(-time / instrument.bendTime);
        if (instrument.vibrato != 0.f)
            pitch += instrument.vibrato * std::sin(2.f * kPi * instrument.vibratoRate * time);
        // Twelve semitones double the frequency: pitch 12 gives 880 Hz, -12 gives 220 Hz.
        hertz[i] = kA4Hertz * std::exp2(pitch / 12.f);
    }
    return hertz;
}

void AddOvertone(Wave& wave, const Wave& hertz, const Overtone& overtone)
{
    const float decay = DecayPerSample(overtone.decay);
    float gain = overtone.gain;
    // The phase, in turns, is summed sample by sample because the frequency varies; multiplying
    // frequency by time would make it jump.
    float turns = 0.f;
    for (size_t i = 0; i < wave.size() && gain > kSilence; ++i)
    {
        const float frequency = hertz[i] * overtone.ratio;
        // A slide can cross the limit midway, so each sample is tested, while phase and decay run
        // on.
        if (frequency < kHighestHertz)
            wave[i] += gain * std::sin(2.f * kPi * turns);
        turns += frequency * kSampleTime;
        // Keeping just the fraction preserves float precision in long notes.
        turns -= std::floor(turns);
        gain *= decay;
    }
}

// A state-variable band-pass filter, which stays stable while its centre sweeps.
class BandPass
{
public:
    float Filter(float input, float hertz, float resonance)
    {
        // The cap keeps the angle at about 0.36 pi or less, short of pi / 2, where the tangent has
        // no bound.
        const float g = std::tan(kPi * std::min(hertz, kHighestHertz) * kSampleTime);
        const float band = (m_Band + g * (input - m_Low)) / (1.f + g * (g + 1.f / resonance));
        m_Low += 2.f * g * band;
        m_Band = 2.f * band - m_Band;
        // Without the division the level at the centre would grow with the resonance.
        return band / resonance;
    }

private:
    // State carried from one sample to the next, so each filter serves one wave, fed in order.
    float m_Band = 0.f;
    float m_Low = 0.f;
};

void AddNoise(Wave& wave, const Wave& hertz, const NoiseBand& noise)
{
    // A generator of its own: a clip is the same at every run and takes no draws from the game's.
    std::minstd_rand random;
    BandPass first;
    BandPass second;
    const float decay = DecayPerSample(noise.decay);
    float gain = noise.gain;
    // A gain of 0, the default, ends this at once.
    for (size_t i = 0; i < wave.size() && gain > kSilence; ++i)
    {
        const float white = 2.f * static_cast<float>(random()) / static_cast<float>(random.max()) - 1.f;
        const float centre = hertz[i] * noise.ratio;
        wave[i] += gain * second.Filter(first.Filter(white, centre, noise.resonance), centre, noise.resonance);
        gain *= decay;
    }
}

float SmoothRise(float time, float length)
{
    const float t = std::min(time / length, 1.f);
    return t * t * (3.f - 2.f * t);
}

void ApplyEnvelope(Wave& wave, const Instrument& instrument)
{
    for (size_t i = 0; i < wave.size(); ++i)
    {
        const float sinceStart = static_cast<float>(i) * kSampleTime;
        // Reaches 0 at the last sample, so the note ends in silence. If attack and release
        // overlap, both factors apply and the note stays below full volume.
        const float untilEnd = static_cast<float>(wave.size() - 1 - i) * kSampleTime;
        wave[i] *= SmoothRise(sinceStart, instrument.attack) * SmoothRise(untilEnd, instrument.release);
    }
}

} // namespace

std::vector<float> RenderNote(const Instrument& instrument, const Note& note, float step)
{
    const Wave hertz = Frequencies(instrument, note, note.length * step);
    Wave wave(hertz.size());
    for (const Overtone& overtone : instrument.overtones)
        AddOvertone(wave, hertz, overtone);
    AddNoise(wave, hertz, instrument.noise);
    ApplyEnvelope(wave, instrument);
    return wave;
}

} // namespace Engine
