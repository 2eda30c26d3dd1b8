#include "engine/tween/ease.h"

#include "engine/math/math.h"

#include <array>

namespace Engine
{
namespace
{

using Curve = float (*)(float);

constexpr float kBackOvershoot = 1.70158f; // swings 10 % past the end
constexpr float kElasticPeriod = 0.3f;     // of the tween's length

template <int Exponent>
float Power(float t)
{
    return std::pow(t, static_cast<float>(Exponent));
}

float Sine(float t)
{
    return 1.f - std::cos(t * kPi / 2.f);
}

float Expo(float t)
{
    return std::exp2(10.f * (t - 1.f));
}

float Circ(float t)
{
    return 1.f - std::sqrt(1.f - t * t);
}

float Elastic(float t)
{
    return Expo(t) * std::cos((t - 1.f) * 2.f * kPi / kElasticPeriod);
}

float Back(float t)
{
    return t * t * ((kBackOvershoot + 1.f) * t - kBackOvershoot);
}

// Four arcs of a bouncing ball, each half as long as the next; the last stops at its top.
float Bounce(float t)
{
    constexpr float kSpan = 2.75f; // in half-widths of the last arc
    const float x = (1.f - t) * kSpan;
    float centre = 0.f;
    float halfWidth = 1.f;
    while (x > centre + halfWidth)
    {
        centre += halfWidth * 1.5f;
        halfWidth /= 2.f;
    }
    return halfWidth * halfWidth - (x - centre) * (x - centre);
}

// The "In" curve of each family, in the order of `Ease`; the other two forms are its mirror images.
constexpr std::array<Curve, 10> kFamilies{Sine, Power<2>, Power<3>, Power<4>, Power<5>,
                                          Expo, Circ,     Elastic,  Back,     Bounce};

enum class Form
{
    In,
    Out,
    InOut
};
constexpr int kFormCount = 3;

} // namespace

float Evaluate(Ease ease, float t)
{
    if (!(t > 0.f))
        return 0.f;
    if (t >= 1.f)
        return 1.f;
    if (ease == Ease::Linear)
        return t;

    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const Curve in = kFamilies.at(static_cast<size_t>(index / kFormCount));
    const auto form = static_cast<Form>(index % kFormCount);
    if (form == Form::In)
        return in(t);
    if (form == Form::Out)
        return 1.f - in(1.f - t);
    return t < 0.5f ? in(2.f * t) / 2.f : 1.f - in(2.f - 2.f * t) / 2.f;
}

} // namespace Engine
