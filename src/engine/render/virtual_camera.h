#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/math/shapes.h"
#include "engine/scene/component.h"

namespace Engine
{

// Keeps the followed object in the middle of the picture from a set distance, unless that would show more than
// `confine`. The camera's angle never changes.
struct Framing
{
    float distance = 10.f;        // world units
    Vec3 offset{0.f};             // from the followed object to the point looked at
    float followDamping = 0.12f;  // seconds to close two thirds of the gap; 0 is rigid
    float distanceDamping = 0.3f; // the same for a change of `distance`
    // The ground, across x and z at the height of the point looked at, that `confinedPart` of the picture may show.
    // Near its edge the camera stops and the followed object leaves the middle; a box smaller than that part of the
    // picture stays in its middle. Without one the object is always in the middle.
    std::optional<Bounds> confine;
    Rect confinedPart{Vec2(0.f), Vec2(1.f)}; // 0 to 1 each way, from the bottom left
    // The followed object's own box, in its local units, that `followedPart` of the picture always shows in full. It
    // outranks `confine`: near an edge of that, the camera goes on as far as the box needs.
    std::optional<Bounds> followedBox;
    Rect followedPart{Vec2(0.f), Vec2(1.f)};
};

// A place that the real camera may take: the `CameraRig` goes to the enabled one of the highest priority.
// Its object gives the angle, and the position too unless it follows something.
class VirtualCamera : public Component
{
public:
    int priority = 0;         // among equals, the one enabled last wins
    float fieldOfView = 40.f; // degrees, from bottom to top
    // A screen narrower than this shape (width over height) is given the width of view that this shape has, through a
    // taller angle, so that nothing at the sides is cut. 0 keeps the angle on every screen.
    float narrowestAspect = 0.f;
    Ref<SceneObject> follow;
    std::optional<Framing> framing; // without it, a followed object is ignored

    // The angle from bottom to top on a screen of that shape.
    float FieldOfViewAt(float aspect) const;

    // The winner, if any is enabled.
    static VirtualCamera* Live();
    // Moves every enabled one after its target.
    static void StepAll(float deltaTime);

    // The next step goes straight to the target instead of easing there.
    void Snap() { m_HasFramed = false; }
    // Parts of the picture, 0 to 1 each way, which may depend on the screen's shape.
    using Viewports = std::function<std::vector<Rect>()>;

    // Stands, at the present angle, where the box looks largest while it fits inside one of the viewports. It asks
    // for them, and stands anew, whenever the screen's shape changes.
    void Frame(const Bounds& box, Viewports viewports);
    void Frame(const Bounds& box, const Rect& viewport)
    {
        Frame(box, [viewport] { return std::vector{viewport}; });
    }

    void OnEnable() override;
    void OnDisable() override;

private:
    struct FramedBox
    {
        Bounds box;
        Viewports viewports;
        float aspect = 0.f; // the screen's when it was framed
    };

    void Step(float deltaTime);
    // The point nearest to `lookedAt` from which the confined part of the picture keeps within `framing->confine`.
    Vec3 Confined(Vec3 lookedAt, float distance) const;
    // The point nearest to `lookedAt` from which `framing->followedPart` shows all of `framing->followedBox`.
    Vec3 KeepingFollowedInView(Vec3 lookedAt, float distance) const;
    void StandToFrame(FramedBox& framed);
    // Half the width and half the height seen at a distance of 1.
    Vec2 HalfView(float aspect) const;
    // How far forward the camera may stand, in its own axes, and where across and up.
    Vec3 Fit(const Bounds& box, const Rect& viewport, float aspect) const;

    bool m_HasFramed = false;
    Vec3 m_LookedAt{0.f};
    Vec3 m_LastTarget{0.f};
    float m_Distance = 0.f;
    std::optional<FramedBox> m_Framed;
};

} // namespace Engine
