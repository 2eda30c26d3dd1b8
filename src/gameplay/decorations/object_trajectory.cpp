/*
 * Throws objects along arcs between two points, in rounds. One routine launches a flight for each
 * object, then waits until every flag in objectStopped is set before it rests and begins again.
 * Each flight is a routine of its own that sets the flag at its index when it lands.
 */
#include "gameplay/decorations/object_trajectory.h"

#include "platform/random.h"

namespace Vexlo
{
namespace
{

constexpr float kRestBetweenCycles = 1.f; // seconds
constexpr float kLevelTolerance = 0.1f;   // ends closer than this in height count as level

// A random unit vector. A height of 0.6 leaves 0.8 for the level part, as 0.36 + 0.64 = 1.
Vec3 RandomAxis()
{
    const float height = Platform::Random::Range(-1.f, 1.f);
    const Quat heading = AngleAxis(Platform::Random::Range(0.f, 360.f), kUp);
    return heading * Vec3{0.f, height, std::sqrt(1.f - height * height)};
}

// Upwards, at right angles to the path; zero for a vertical one.
Vec3 ArcDirection(const Vec3& path)
{
    // A level path equals its own level part, so the cross product below would be zero and have no
    // direction.
    if (std::abs(path.y) < kLevelTolerance)
        return kUp;
    // For a path of (3, 4, 0) the products give (48, -36, 0), or (0.8, -0.6, 0) at unit length.
    // That points down, so a rising path takes the negative.
    const Vec3 normal = Normalized(glm::cross(glm::cross(path, Vec3{path.x, 0.f, path.z}), path));
    return path.y > 0.f ? -normal : normal;
}

} // namespace

void ObjectTrajectory::OnStart()
{
    objectStopped.assign(objects.size(), false);
    rotationAxes.resize(objects.size());
    std::ranges::generate(rotationAxes, RandomAxis);
    StartRoutine(MoveObjectsContinuously());
}

void ObjectTrajectory::OnDisable()
{
    StopAllRoutines();
}

Vec3 ObjectTrajectory::CalculateParabola(const Vec3& start, const Vec3& end, float height, float t)
{
    // Runs from -1 to 1, so the lift is zero at both ends and full in the middle. With a height of
    // 5, t = 0.25 gives -0.5 and a lift of 3.75.
    const float fromMiddle = 2.f * t - 1.f;
    return Lerp(start, end, t) + ArcDirection(end - start) * ((1.f - fromMiddle * fromMiddle) * height);
}

bool ObjectTrajectory::AllObjectsStopped() const
{
    // True for an empty list, so a round without objects goes straight to the rest.
    return std::ranges::all_of(objectStopped, std::identity{});
}

Routine ObjectTrajectory::MoveObjectsContinuously()
{
    for (;;)
    {
        // Cleared before the launches, or the wait below would accept the flags of the last round.
        objectStopped.assign(objectStopped.size(), false);
        for (size_t i = 0; i < objectStopped.size(); ++i)
        {
            const bool isOutbound = i % 2 == 0;
            // The ends are read at launch; a point that moves later does not bend a flight under
            // way.
            const Vec3 start = (isOutbound ? pointA : pointB)->position();
            const Vec3 end = (isOutbound ? pointB : pointA)->position();
            StartRoutine(MoveObject(objects.at(i), start, end, height, duration, i));
            co_await Seconds(delayBetweenObjects);
        }
        co_await Until([this] { return AllObjectsStopped(); });
        co_await Seconds(kRestBetweenCycles);
    }
}

// The parameters are copies because the routine outlives the loop pass whose locals it was given.
Routine ObjectTrajectory::MoveObject(Ref<SceneObject> thrown, Vec3 start, Vec3 end, float arcHeight, float flightTime,
                                     size_t index)
{
    for (float elapsed = 0.f; elapsed < flightTime;)
    {
        elapsed += Time::deltaTime();
        const Quat spin = AngleAxis(rotationSpeed * Time::deltaTime(), rotationAxes[index]);
        thrown->SetPositionAndRotation(CalculateParabola(start, end, arcHeight, elapsed / flightTime),
                                       glm::normalize(spin * thrown->rotation()));
        co_await NextFrame();
    }
    // The last step can carry the elapsed time past flightTime, so the object is put exactly on
    // the end.
    thrown->SetPosition(end);
    objectStopped[index] = true;
}

} // namespace Vexlo
