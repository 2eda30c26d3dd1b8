/*
 * Makes the tweens that move, scale and turn scene objects. Each pairs a property of the object
 * with a curve that has its end value or swings built in, and names the object as owner. Punches
 * and shakes first turn their rate into a number of swings, and set a linear ease.
 */
#include "engine/tween/curves.h"

#include "engine/tween/tween.h"

namespace Engine
{
namespace
{

// A plain reference is safe: the object owns the tween.
template <class Getter>
TweenProperty VectorOf(SceneObject& object, Getter get, void (SceneObject::*set)(const Vec3&))
{
    return {[&object, get] { return (object.*get)(); },
            [&object, set](TweenValue value) { (object.*set)(value.AsVec3()); }};
}

TweenProperty PositionOf(SceneObject& object)
{
    return VectorOf(object, &SceneObject::position, &SceneObject::SetPosition);
}

TweenProperty ScaleOf(SceneObject& object)
{
    return VectorOf(object, &SceneObject::localScale, &SceneObject::SetLocalScale);
}

TweenProperty LocalAnglesOf(SceneObject& object)
{
    return VectorOf(object, &SceneObject::localEulerAngles, &SceneObject::SetLocalEulerAngles);
}

TweenCurve Turn(Vec3 degrees, RotateMode mode)
{
    // From 0 to 900 degrees, the shortest turn covers 180 and the straight one all 900. From 350
    // to 10, the shortest goes on to 370 while the straight one turns back by 340.
    return mode == RotateMode::Shortest ? Curves::ShortestTurn(degrees) : Curves::Straight(degrees);
}

// At least out and back.
int Swings(int vibrato, float seconds)
{
    // The product is cut to a whole number: 10 a second for 0.35 seconds gives 3 swings, and for
    // 0.1 seconds the minimum of 2.
    return std::max(2, static_cast<int>(vibrato * seconds));
}

} // namespace

Tween Tween::Move(TweenTarget target, Vec3 to, float seconds)
{
    return {target.object, PositionOf(target.object), Curves::Straight(to), seconds};
}

Tween Tween::MoveY(TweenTarget target, float to, float seconds)
{
    SceneObject& object = target.object;
    // Only y is the tween's own; x and z are read at each step, so that they can change meanwhile.
    const auto setHeight = [&object](TweenValue y) {
        object.SetPosition({object.position().x, y.AsFloat(), object.position().z});
    };
    return {object, {[&object] { return object.position().y; }, setHeight}, Curves::Straight(to), seconds};
}

Tween Tween::Jump(TweenTarget target, Vec3 to, float height, int jumps, float seconds)
{
    // With a whole number of jumps the last arc is back at zero height when progress reaches 1, so
    // the object lands on `to`.
    return {target.object, PositionOf(target.object), Curves::Jump(to, height, jumps), seconds};
}

Tween Tween::Scale(TweenTarget target, Vec3 to, float seconds)
{
    return {target.object, ScaleOf(target.object), Curves::Straight(to), seconds};
}

Tween Tween::Scale(TweenTarget target, float to, float seconds)
{
    return Scale(target, Vec3(to), seconds);
}

Tween Tween::Rotate(TweenTarget target, Vec3 degrees, float seconds, RotateMode mode)
{
    const TweenProperty angles = VectorOf(target.object, &SceneObject::eulerAngles, &SceneObject::SetEulerAngles);
    return {target.object, angles, Turn(degrees, mode), seconds};
}

Tween Tween::LocalRotate(TweenTarget target, Vec3 degrees, float seconds, RotateMode mode)
{
    return {target.object, LocalAnglesOf(target.object), Turn(degrees, mode), seconds};
}

Tween Tween::PunchScale(TweenTarget target, Vec3 punch, float seconds, int vibrato, float elasticity)
{
    // With 4 swings and an elasticity of 0.5, a punch of 1 goes to 1, -0.375, 0.5 and back to 0,
    // all relative to the start.
    const TweenCurve curve = Curves::Punch(punch, Swings(vibrato, seconds), elasticity);
    // The curve already eases each swing. The default OutQuad on top would be three quarters
    // through at half time and crowd the swings into the beginning.
    return Tween(target.object, ScaleOf(target.object), curve, seconds).SetEase(Ease::Linear);
}

Tween Tween::PunchRotation(TweenTarget target, Vec3 degrees, float seconds, int vibrato, float elasticity)
{
    const TweenCurve curve = Curves::Punch(degrees, Swings(vibrato, seconds), elasticity);
    return Tween(target.object, LocalAnglesOf(target.object), curve, seconds).SetEase(Ease::Linear);
}

Tween Tween::ShakeRotation(TweenTarget target, float seconds, float degrees, int vibrato, float randomness,
                           bool fadesOut)
{
    // `Shake` starts its generator from the same state on each call, so equal arguments give equal
    // swings.
    const TweenCurve curve = Curves::Shake(kForward * degrees, Swings(vibrato, seconds), randomness, fadesOut);
    return Tween(target.object, LocalAnglesOf(target.object), curve, seconds).SetEase(Ease::Linear);
}

} // namespace Engine
