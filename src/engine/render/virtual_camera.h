#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/math/shapes.h"
#include "engine/scene/component.h"

namespace Engine
{

// Keeps the followed object in the middle of the picture from a set distance. The camera's angle never changes.
struct Framing
{
    float distance = 10.f;        // world units
    Vec3 offset{0.f};             // from the followed object to the point looked at
    float followDamping = 0.12f;  // seconds to close two thirds of the gap; 0 is rigid
    float distanceDamping = 0.3f; // the same for a change of `distance`
};

// A place that the real camera may take: the `CameraRig` goes to the enabled one of the highest priority.
// Its object gives the angle, and the position too unless it follows something.
class VirtualCamera : public Component
{
public:
    int priority = 0;         // among equals, the one enabled last wins
    float fieldOfView = 40.f; // degrees, from bottom to top
    Ref<SceneObject> follow;
    std::optional<Framing> framing; // without it, a followed object is ignored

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
    void StandToFrame(FramedBox& framed);
    // How far forward the camera may stand, in its own axes, and where across and up.
    Vec3 Fit(const Bounds& box, const Rect& viewport, float aspect) const;

    bool m_HasFramed = false;
    Vec3 m_LookedAt{0.f};
    Vec3 m_LastTarget{0.f};
    float m_Distance = 0.f;
    std::optional<FramedBox> m_Framed;
};

} // namespace Engine
