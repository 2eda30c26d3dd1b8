#pragma once

#include "core/prelude.h"

namespace Vexlo
{

// Juggles objects between two points for ever: every other one flies the opposite way.
class ObjectTrajectory : public Component
{
public:
    Ref<SceneObject> pointA;
    Ref<SceneObject> pointB;
    std::vector<Ref<SceneObject>> objects;
    float height = 5.f;               // world units of the arc above the straight path
    float duration = 2.f;             // seconds of one flight
    float delayBetweenObjects = 0.5f; // seconds between two launches
    float rotationSpeed = 360.f;      // degrees a second in flight

    void OnStart() override;
    void OnDisable() override;

    static Vec3 CalculateParabola(const Vec3& start, const Vec3& end, float height, float t);
    bool AllObjectsStopped() const;

private:
    Routine MoveObjectsContinuously();
    Routine MoveObject(Ref<SceneObject> thrown, Vec3 start, Vec3 end, float arcHeight, float flightTime, size_t index);

    std::vector<bool> objectStopped;
    std::vector<Vec3> rotationAxes;
};

} // namespace Vexlo
