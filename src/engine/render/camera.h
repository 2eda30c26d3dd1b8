#pragma once

#include "engine/math/color.h"
#include "engine/math/shapes.h"
#include "engine/scene/component.h"

namespace Engine
{

// Looks along its object's forward axis and fills the screen. Screen points are in pixels from the bottom left and
// viewport points run from 0 to 1; the z of both is the distance in front of the camera, in world units.
class Camera : public Component
{
public:
    bool orthographic = false;    // such a camera only converts points; the world is never drawn through it
    float orthographicSize = 5.f; // half the height seen, in world units
    float fieldOfView = 40.f;     // degrees, from bottom to top
    float nearClip = 1.f;         // world units; a smaller one makes distant surfaces flicker
    float farClip = 600.f;
    Color backgroundColor = kBlack;

    // The camera that the world is drawn through: the perspective one that was enabled first. There may be none.
    static Camera* Main();

    float aspect() const;
    Mat4 worldToCamera() const;
    Mat4 projection() const;

    Vec3 WorldToViewportPoint(const Vec3& point) const;
    Vec3 WorldToScreenPoint(const Vec3& point) const;
    Vec3 ViewportToWorldPoint(const Vec3& point) const;
    Vec3 ScreenToWorldPoint(const Vec3& point) const;
    // Starts on the near plane.
    Ray ScreenPointToRay(const Vec2& point) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    // Half the width and half the height seen at that distance.
    Vec2 HalfSizeAt(float depth) const;
};

} // namespace Engine
