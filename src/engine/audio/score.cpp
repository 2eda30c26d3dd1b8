/*
 * Turns a recipe into finished stereo samples. The constructor checks it and keeps one Line per
 * track, which Render then only reads. Render mixes the lines into a buffer with room for what
 * rings on, adds reverb to the whole mix, then folds the tail back or cuts it. Scaling to the peak
 * comes last, because each of those steps can change the loudest sample.
 */
#include "engine/audio/score.h"

#include "engine/audio/reverb.h"
#include "engine/audio/voice.h"
#include "engine/math/math.h"
#include "engine/records/asset.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace Engine
{
namespace
{

constexpr float kLongestClip = 600.f; // seconds
constexpr float kEndFade = 0.04f;     // seconds; keeps a clip that is cut short from clicking

const Instrument& FindInstrument(const InstrumentList& list, const std::string& name)
{
    const auto found = std::ranges::find(list.instruments, name, &Instrument::name);
    Require(found != list.instruments.end(), "instrument", fmt::format("there is no \"{}\"", name));
    return *found;
}

void AddPanned(Samples& samples, size_t start, const std::vector<float>& note, const SoundTrack& track)
{
    // Equal power: a sound is as loud at the side as in the middle.
    const float angle = (track.pan + 1.f) * kPi / 4.f;
    // At pan 0 the angle is 45 degrees and both sides get about 0.71 of the gain; at -1 it is 0
    // and only the left sounds.
    const float left = track.gain * std::cos(angle);
    const float right = track.gain * std::sin(angle);
    // The constructor checks where notes end as written, without their release, so a long release
    // can outgrow the buffer.
    samples.resize(std::max(samples.size(), start + note.size()));
    for (size_t i = 0; i < note.size(); ++i)
    {
        samples[start + i].left += note[i] * left;
        samples[start + i].right += note[i] * right;
    }
}

void WrapTail(Samples& samples, size_t length)
{
    // The modulo lets a tail longer than the clip wrap several times: with a length of 100, sample
    // 250 is added to sample 50.
    for (size_t i = length; i < samples.size(); ++i)
    {
        samples[i % length].left += samples[i].left;
        samples[i % length].right += samples[i].right;
    }
    samples.resize(length);
}

void Amplify(StereoSample& sample, float gain)
{
    sample.left *= gain;
    sample.right *= gain;
}

void CutTail(Samples& samples, size_t length)
{
    samples.resize(length);
    const size_t fade = std::min(length, SampleCount(kEndFade));
    // Counts back from the last sample, which gets gain 0; 441 places before it, a fade of 1764
    // samples gives 0.25.
    for (size_t i = 0; i < fade; ++i)
        Amplify(samples[length - 1 - i], static_cast<float>(i) / static_cast<float>(fade));
}

void Normalise(Samples& samples, float peak)
{
    float loudest = 0.f;
    for (const StereoSample& sample : samples)
        loudest = std::max({loudest, std::abs(sample.left), std::abs(sample.right)});
    // Samples that are all 0 stay as they are; the division would turn them into NaN.
    if (loudest == 0.f)
        return;
    for (StereoSample& sample : samples)
        Amplify(sample, peak / loudest);
}

} // namespace

Score::Score(SoundRecipe recipe, const InstrumentList& instruments) : m_Recipe(std::move(recipe))
{
    // The lower limit also keeps the length above 0 samples, which the modulo in WrapTail needs.
    Require(m_Recipe.step > 0.f && seconds() >= kEndFade && seconds() <= kLongestClip, "steps",
            fmt::format("the clip must last from {} to {} seconds", kEndFade, kLongestClip));
    Require(m_Recipe.peak > 0.f && m_Recipe.peak <= 1.f, "peak", "must be above 0 and at most 1");

    for (const SoundTrack& track : m_Recipe.tracks)
    {
        Phrase phrase = ParseNotes(fmt::format("{}", fmt::join(track.notes, " ")));
        // A phrase of 8 steps, starting at 4 and played twice, ends at step 20.
        const float end = track.start + phrase.length * static_cast<float>(track.repeat);
        Require(track.start >= 0.f && end <= m_Recipe.steps, "notes",
                fmt::format("the {} track does not fit in {} steps", track.instrument, m_Recipe.steps));
        // The line holds its own copy of the instrument, so the list need not outlive this call.
        m_Lines.push_back({track, FindInstrument(instruments, track.instrument), std::move(phrase)});
    }
}

Samples Score::Render() const
{
    const size_t length = SampleCount(seconds());
    Samples samples(length + SampleCount(kReverbTail));
    for (const Line& line : m_Lines)
        Mix(samples, line);
    // Done while the tail is still there, so that in a loop the echoes carry over the seam too.
    if (m_Recipe.reverb > 0.f)
        AddReverb(samples, m_Recipe.reverb);

    if (m_Recipe.loop)
        WrapTail(samples, length);
    else
        CutTail(samples, length);
    Normalise(samples, m_Recipe.peak);
    return samples;
}

void Score::Mix(Samples& samples, const Line& line) const
{
    // Music repeats a few notes many times, so each is rendered once.
    std::map<std::tuple<int, int, float>, std::vector<float>> rendered;
    for (int round = 0; round < line.track.repeat; ++round)
    {
        const float offset = line.track.start + line.phrase.length * static_cast<float>(round);
        for (const Note& note : line.phrase.notes)
        {
            // Instrument and step are the same for the whole line, so these three values settle
            // the sound. An empty entry has not been rendered yet.
            std::vector<float>& sound = rendered[{note.pitch, note.endPitch, note.length}];
            if (sound.empty())
                sound = RenderNote(line.instrument, note, m_Recipe.step);
            AddPanned(samples, SampleCount((offset + note.start) * m_Recipe.step), sound, line.track);
        }
    }
}

} // namespace Engine
