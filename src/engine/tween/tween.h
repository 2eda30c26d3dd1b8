#pragma once

#include "engine/scene/scene_object.h"
#include "engine/tween/property_animation.h"
#include "engine/tween/sequence.h"

namespace Engine
{

class CanvasGroup;
class Graphic;
class Image;

// The object that a tween moves, given as itself or as one of its components. An empty handle fails.
struct TweenTarget
{
    TweenTarget(SceneObject& target) : object(target) {}
    TweenTarget(const Component& component) : object(component.object()) {}
    template <class T>
    TweenTarget(const Ref<T>& target) : TweenTarget(*target)
    {}
    template <class T>
    TweenTarget(T* target) : TweenTarget(Ref<T>(target))
    {}

    SceneObject& object;
};

enum class RotateMode
{
    Shortest,
    // Counts whole turns: from 0 to 900 degrees is two and a half.
    Beyond360,
};

// A change spread over time. It starts by itself and belongs to its target, which may be switched off meanwhile:
//
//     Tween::Scale(panel, 1.f, 0.3f).From(0.f).SetEase(Ease::OutBack).Id(m_TweenId).OnComplete([this] { ... });
//
// Its callbacks run only while the target lives. If what they touch may go first, use a `Sequence` that it owns.
class Tween : public TweenOptions<Tween>
{
public:
    Tween() = default;

    // Jumps to `start` now, instead of starting from wherever the target is.
    Tween From(TweenValue start);

    static Tween Move(TweenTarget target, Vec3 to, float seconds);
    static Tween MoveY(TweenTarget target, float to, float seconds);
    // To a place in the world, in arcs that rise `height` above the straight way.
    static Tween Jump(TweenTarget target, Vec3 to, float height, int jumps, float seconds);
    static Tween Scale(TweenTarget target, Vec3 to, float seconds);
    static Tween Scale(TweenTarget target, float to, float seconds);
    static Tween Rotate(TweenTarget target, Vec3 degrees, float seconds, RotateMode mode = RotateMode::Shortest);
    static Tween LocalRotate(TweenTarget target, Vec3 degrees, float seconds, RotateMode mode = RotateMode::Shortest);

    // These end where they began. `vibrato` is swings a second; `elasticity` is how far, from 0 to 1, a punch
    // swings back past its start; at a `randomness` of 0 a shake is even and at 90 a swing may be of any size.
    static Tween PunchScale(TweenTarget target, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1.f);
    static Tween PunchRotation(TweenTarget target, Vec3 degrees, float seconds, int vibrato = 10,
                               float elasticity = 1.f);
    // About z, the axis that points into the screen.
    static Tween ShakeRotation(TweenTarget target, float seconds, float degrees, int vibrato = 10,
                               float randomness = 90.f, bool fadesOut = true);

    // On the canvas.
    static Tween AnchoredMove(TweenTarget target, Vec2 to, float seconds);
    static Tween AnchoredMoveX(TweenTarget target, float to, float seconds);
    static Tween AnchoredMoveY(TweenTarget target, float to, float seconds);
    static Tween Fade(const Ref<CanvasGroup>& group, float alpha, float seconds);
    static Tween Fade(const Ref<Graphic>& graphic, float alpha, float seconds);
    static Tween Tint(const Ref<Graphic>& graphic, Color to, float seconds);
    static Tween Fill(const Ref<Image>& image, float amount, float seconds);

    // Any number: `apply` gets each step.
    static Tween Value(TweenOwner owner, float from, float to, float seconds, std::function<void(float)> apply);
    // In game time, unless `Unscaled` is chained on.
    static Tween DelayedCall(TweenOwner owner, float seconds, std::function<void()> callback);

    using TweenHandle::Kill;
    // Tells how many tweens and sequences had that id. An empty id is nobody's.
    static int Kill(std::string_view id);
    static void KillAll();
    static bool IsTweening(std::string_view id);
    // Makes room ahead of time. It is no limit.
    static void SetCapacity(int tweeners, int sequences);

private:
    Tween(TweenOwner owner, TweenProperty property, TweenCurve curve, float seconds);
};

} // namespace Engine
