#include "engine/audio/reverb.h"

#include <array>

namespace Engine
{
namespace
{

// In samples. Primes, so that no two echoes ever fall together and ring.
constexpr std::array<size_t, 5> kEchoLengths{1051, 1229, 1361, 1523, 1697};
constexpr std::array<size_t, 3> kDiffuserLengths{211, 353, 547};
constexpr size_t kRightEarOffset = 30; // samples; the difference between the ears makes the width

constexpr float kEchoFeedback = 0.76f; // dies away in about 0.8 s
constexpr float kDamping = 0.35f;      // higher loses the treble sooner
constexpr float kDiffusion = 0.5f;
constexpr float kDenormalGuard = 1e-18f; // arithmetic on numbers closer to 0 is many times slower

using Wave = std::vector<float>;

void AddEcho(Wave& wet, const Wave& dry, size_t length)
{
    Wave line(length);
    float damped = 0.f;
    for (size_t i = 0; i < dry.size(); ++i)
    {
        float& delayed = line[i % length];
        wet[i] += delayed / static_cast<float>(kEchoLengths.size());
        damped = delayed + (damped - delayed) * kDamping;
        delayed = dry[i] + damped * kEchoFeedback + kDenormalGuard;
    }
}

// An all-pass filter: smears single echoes into a wash without colouring them.
void Diffuse(Wave& wet, size_t length)
{
    Wave line(length);
    for (size_t i = 0; i < wet.size(); ++i)
    {
        const float delayed = line[i % length];
        const float fed = wet[i] + delayed * kDiffusion;
        line[i % length] = fed;
        wet[i] = delayed - fed * kDiffusion;
    }
}

void AddToChannel(Samples& samples, float StereoSample::* channel, size_t offset, float amount)
{
    Wave dry(samples.size());
    for (size_t i = 0; i < samples.size(); ++i)
        dry[i] = samples[i].*channel;

    Wave wet(samples.size());
    for (const size_t length : kEchoLengths)
        AddEcho(wet, dry, length + offset);
    for (const size_t length : kDiffuserLengths)
        Diffuse(wet, length + offset);

    for (size_t i = 0; i < samples.size(); ++i)
        samples[i].*channel += wet[i] * amount;
}

} // namespace

void AddReverb(Samples& samples, float amount)
{
    AddToChannel(samples, &StereoSample::left, 0, amount);
    AddToChannel(samples, &StereoSample::right, kRightEarOffset, amount);
}

} // namespace Engine
