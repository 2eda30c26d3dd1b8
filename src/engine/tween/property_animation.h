#pragma once

#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/tween/animation.h"

#include <optional>

namespace Engine
{

// A number, a vector or a colour as up to four numbers, so that one kind of animation serves them all.
struct TweenValue
{
    // A single number fills every place: a scale of 2 is (2, 2, 2).
    TweenValue(float value) : numbers(value) {}
    TweenValue(Vec2 value) : numbers(value, 0.f, 0.f) {}
    TweenValue(Vec3 value) : numbers(value, 0.f) {}
    TweenValue(Color value) : numbers(value.r, value.g, value.b, value.a) {}
    TweenValue(Vec4 value) : numbers(value) {}

    float AsFloat() const { return numbers.x; }
    Vec2 AsVec2() const { return Vec2(numbers); }
    Vec3 AsVec3() const { return Vec3(numbers); }
    Color AsColor() const { return {numbers.r, numbers.g, numbers.b, numbers.a}; }

    Vec4 numbers;
};

struct TweenProperty
{
    std::function<TweenValue()> get;
    std::function<void(TweenValue)> set;
};

// The value at `progress`, given the value that the property had at the start.
using TweenCurve = std::function<TweenValue(TweenValue start, float progress)>;

// Moves one property along a curve.
class PropertyAnimation final : public Animation
{
public:
    PropertyAnimation(TweenOwner owner, TweenProperty property, TweenCurve curve, float seconds);

    // Sets the property now, so that nothing else shows during a delay, and starts from there.
    void StartFrom(TweenValue start);

protected:
    float length() const override { return m_Seconds; }
    void Begin() override;
    void Apply(float progress) override;

private:
    TweenProperty m_Property;
    TweenCurve m_Curve;
    float m_Seconds;
    std::optional<TweenValue> m_Start;
};

} // namespace Engine
