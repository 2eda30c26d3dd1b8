#include "engine/tween/curves.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace Engine::Curves
{
namespace
{

// A half turn goes the positive way, also when rounding has put it a hair beyond.
float ShortestAngle(float degrees)
{
    return degrees - 360.f * std::ceil(degrees / 360.f - 0.5001f);
}

// Leaves the start for each offset in turn and comes back to it, taking the same time for every leg.
TweenCurve Through(std::vector<Vec3> offsets)
{
    offsets.insert(offsets.begin(), Vec3(0.f));
    offsets.emplace_back(0.f);
    return [offsets = std::move(offsets)](TweenValue start, float progress) {
        const size_t legs = offsets.size() - 1;
        const float place = std::clamp(progress, 0.f, 1.f) * static_cast<float>(legs);
        const size_t leg = std::min(static_cast<size_t>(place), legs - 1);
        const float along = Evaluate(Ease::OutQuad, place - static_cast<float>(leg));
        return start.AsVec3() + glm::mix(offsets[leg], offsets[leg + 1], along);
    };
}

float Remaining(int swing, int swings)
{
    return 1.f - static_cast<float>(swing) / static_cast<float>(swings);
}

} // namespace

TweenCurve Straight(TweenValue to)
{
    return [to](TweenValue start, float progress) { return glm::mix(start.numbers, to.numbers, progress); };
}

TweenCurve ShortestTurn(Vec3 to)
{
    return [to](TweenValue start, float progress) {
        const Vec3 gap = to - start.AsVec3();
        return start.AsVec3() + Vec3(ShortestAngle(gap.x), ShortestAngle(gap.y), ShortestAngle(gap.z)) * progress;
    };
}

TweenCurve Jump(Vec3 to, float height, int jumps)
{
    return [=](TweenValue start, float progress) {
        const float arc = glm::fract(progress * static_cast<float>(jumps));
        const float lift = 4.f * height * arc * (1.f - arc);
        return glm::mix(start.AsVec3(), to, progress) + Vec3(0.f, lift, 0.f);
    };
}

TweenCurve Punch(Vec3 offset, int swings, float elasticity)
{
    std::vector<Vec3> offsets;
    for (int swing = 0; swing < swings - 1; ++swing)
        offsets.push_back(offset * Remaining(swing, swings) * (swing % 2 == 0 ? 1.f : -elasticity));
    return Through(std::move(offsets));
}

TweenCurve Shake(Vec3 strength, int swings, float randomness, bool fadesOut)
{
    // A generator of its own: mere looks must not shift the game's seeded draws.
    std::minstd_rand random;
    std::uniform_real_distribution<float> stray(0.f, glm::radians(std::abs(randomness)));
    std::vector<Vec3> offsets;
    for (int swing = 0; swing < swings - 1; ++swing)
    {
        const float reach = std::cos(stray(random));
        const float side = swing % 2 == 0 ? 1.f : -1.f;
        offsets.push_back(strength * reach * side * (fadesOut ? Remaining(swing, swings) : 1.f));
    }
    return Through(std::move(offsets));
}

} // namespace Engine::Curves
