/*
 * Plays a burst and a staggered flight as one tween sequence, with icons that the caller keeps
 * between flights. Start tops up the list from the pool, puts all its icons back at the start
 * point and then schedules two moves for each one that flies.
 */
#include "ui/effects/icon_flight.h"

#include "engine/scene/object_pool.h"
#include "platform/random.h"

namespace Vexlo
{

namespace
{

constexpr float kBurstShare = 0.3f; // of the flight's time
constexpr float kStagger = 0.02f;   // seconds between two icons

Vec3 InsideUnitCircle()
{
    const float angle = Platform::Random::Range(0.f, 2.f * kPi);
    // The square root spreads the points evenly over the disc; without it they would crowd the
    // centre.
    return Vec3(std::cos(angle), std::sin(angle), 0.f) * std::sqrt(Platform::Random::Value());
}

} // namespace

Sequence IconFlight::Start(Component& owner, std::vector<Ref<SceneObject>>& icons, const Template& source,
                           SceneObject* parent) const
{
    while (std::ssize(icons) < count)
        icons.push_back(ObjectPool::Spawn(source, parent));
    for (int i = 0; i < std::ssize(icons); ++i)
    {
        icons[i]->SetPosition(from);
        icons[i]->SetActive(i < count);
    }

    const float burstTime = timeFly * kBurstShare;
    Sequence flight(&owner);
    for (int i = 0; i < count; ++i)
    {
        const Ref<SceneObject>& icon = icons[i];
        const auto land = [icon] { icon->SetActive(false); };
        flight.Insert(0.f,
                      Tween::Move(icon, from + InsideUnitCircle() * spawnRadius, burstTime).SetEase(Ease::InQuart));
        flight.Insert(burstTime + kStagger * (i + 1),
                      Tween::Move(icon, to, timeFly).SetEase(Ease::InQuart).OnComplete(land));
    }
    // With a timeFly of 0.5 the burst takes 0.15 seconds, so the first icon lands at 0.15 + 0.02 +
    // 0.5 = 0.67, and the last of ten at 0.85.
    return flight.InsertCallback(burstTime + kStagger + timeFly, onFirstLanding);
}

} // namespace Vexlo
