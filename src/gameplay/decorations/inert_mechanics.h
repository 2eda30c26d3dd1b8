/*
 * Declares value ranges and components whose fields can be set and read, while their methods
 * answer with constants. The methods do not look at the public fields: IsVisible is false even
 * when _isVisible is true, and Type gives Red whatever _type holds. Only the tall flag of
 * Mechanic_Balloon can be set through a method and read back.
 */
#pragma once

#include "core/prelude.h"
#include "engine/canvas/sprite.h"
#include "engine/records/record.h"

namespace Engine
{
// A declaration is enough, as the type is only named inside a Ref.
class LineRenderer;
}

// Mechanics that have their data but no behaviour: every operation gives a default and does nothing else.
namespace Vexlo
{

struct RangeMinMax
{
    float Min = 0.f;
    float Max = 0.f;
    RECORD(RangeMinMax, Min, Max)

    RangeMinMax() = default;
    // The arguments are dropped: RangeMinMax(2, 5) still has Min and Max at 0. To hold a range,
    // set the fields.
    RangeMinMax(float /*min*/, float /*max*/) {}

    // Gives 0 even when the fields hold 2 and 5, so the result may lie outside the range.
    float Random() const { return 0.f; }
};

struct RangeMinMaxInt
{
    int Min = 0;
    int Max = 0;
    RECORD(RangeMinMaxInt, Min, Max)

    RangeMinMaxInt() = default;
    RangeMinMaxInt(int /*min*/, int /*max*/) {}

    // Returns a float although the bounds are whole numbers.
    float Random() const { return 0.f; }
};

class VisibilityObservable : public Component
{
public:
    bool _isVisible = false;
    // Nothing in this class raises the signal; the two methods for becoming visible and invisible
    // leave it alone.
    Signal<bool> OnVisible;

    bool IsVisible() const { return false; }
    void OnBecameVisible() {}
    void OnBecameInvisible() {}
};

class Mechanic_IceCube : public Component
{
public:
    float ScaleModifier = 0.f;

    void SetScale(float /*scale*/, float /*scaleModifier*/) {}
    void OnCubeVisible(bool /*state*/) {}
};

enum class Mechanic_BalloonType
{
    Red = 0,
};

class Mechanic_Balloon : public Component
{
public:
    // From here to _isInitialized, no method of the class reads or writes the fields.
    std::string _id;
    Sprite _icon;
    Mechanic_BalloonType _type = Mechanic_BalloonType::Red;
    Ref<LineRenderer> _line;
    Ref<VisibilityObservable> _visibilityObservable;
    Ref<SceneObject> _balloonTransform;
    std::vector<Vec2> _dragCurve; // time and value
    RangeMinMax _lineHeightRange;
    RangeMinMaxInt _windInitialSpeedRange;
    RangeMinMax _windConstantForceRange;
    RangeMinMax _windSpeedRange;
    RangeMinMax _windPowerRange;
    float _lineHeight = 0.f;
    int _lineSegmentCount = 0;
    float _heightPerSegment = 0.f;
    float _windConstantForce = 0.f;
    float _windSpeed = 0.f;
    float _windInitialSpeed = 0.f;
    float _windPower = 0.f;
    int _colorIndex = 0;
    Ref<SceneObject> _cachedTransform;
    Vec3 _oldPosition{0.f};
    Vec3 _deltaMovement{0.f};
    std::vector<Vec3> _linePositions;
    bool _isInitialized = false;

    // Empty whatever _id holds, so a caller has to test the result before reading it.
    std::optional<std::string> Id() const { return std::nullopt; }
    Sprite Icon() const { return {}; }
    Mechanic_BalloonType Type() const { return Mechanic_BalloonType::Red; }
    float Height() const { return 0.f; }
    bool IsTall() const { return m_IsTall; }
    void SetIsTall(bool isTall) { m_IsTall = isTall; }

private:
    bool m_IsTall = false;
};

} // namespace Vexlo
