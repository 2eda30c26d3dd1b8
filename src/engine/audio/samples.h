#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

// Sound as it is synthesised and mixed.
namespace Engine
{

inline constexpr int kSampleRate = 44100;

struct StereoSample
{
    float left = 0.f;
    float right = 0.f;
};

using Samples = std::vector<StereoSample>;

inline std::size_t SampleCount(float seconds)
{
    return static_cast<std::size_t>(std::llround(static_cast<double>(seconds) * kSampleRate));
}

} // namespace Engine
