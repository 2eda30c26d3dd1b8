#include "support/harness/bot/bot.h"

#include "gameplay/hole/hole.h"
#include "gameplay/hole/hole_layout.h"
#include "gameplay/items/base_item.h"
#include "gameplay/level/level_controller.h"

namespace Vexlo
{
namespace
{

// Seconds.
constexpr float kPlanInterval = 0.4f;
constexpr float kShortestPlan = 0.08f;
constexpr float kJiggleAfter = 0.6f; // under something that does not drop
constexpr float kGiveUpAfter = 1.5f;
constexpr float kEscapeTime = 0.8f;
constexpr double kShunTime = 6.0;

constexpr float kEscapeTurn = 2.4f; // radians; it never comes round to the same direction
constexpr float kJiggleRate = 9.f;  // radians a second

} // namespace

Bot::Bot(const LevelController& level) : m_Level(level), m_Map(level.GetLevelObjectHolder()), m_Appetite(level) {}

Vec2 Bot::Steer(float frameSeconds)
{
    const Hole& hole = m_Level.GetHolePlayer();
    const Vec2 here = OnFloor(hole.object().position());
    m_Hazards = m_Appetite.Hazards();
    m_SincePlan += frameSeconds;
    WatchProgress(here, frameSeconds);
    if (m_SincePlan > (IsDoneWithTarget() ? kShortestPlan : kPlanInterval))
        Plan(here);

    // The hole answers the stick about a frame and a step late.
    const float stride = hole.Speed() * (frameSeconds + Time::kFixedDeltaTime);
    m_EscapeLeft -= frameSeconds;
    if (m_EscapeLeft > 0.f)
        return AroundHazards(here, {std::cos(m_EscapeAngle), std::sin(m_EscapeAngle)}, stride);
    const Vec2 way = m_Target && m_Target->item ? m_Map.Waypoint(here, Goal()) - here : Vec2(0.f);
    return AroundHazards(here, glm::length(way) > stride ? Normalized(way) : Vec2(0.f), stride);
}

// Progress is experience gained or ground covered. Without either, the target is jammed or out of reach.
void Bot::WatchProgress(const Vec2& here, float frameSeconds)
{
    const Hole& hole = m_Level.GetHolePlayer();
    const std::pair xp(hole.Level(), hole.Xp());
    m_SinceProgress += frameSeconds;
    if (m_SinceProgress > kGiveUpAfter && m_Target)
    {
        m_Target->shunnedUntil = Time::time() + kShunTime;
        m_SincePlan = INFINITY;
        m_EscapeLeft = kEscapeTime;
        m_EscapeAngle += kEscapeTurn;
        m_SinceProgress = kJiggleAfter;
    }
    if (xp != m_ProgressXp || glm::distance(here, m_ProgressPlace) > hole.Size())
    {
        m_ProgressXp = xp;
        m_ProgressPlace = here;
        m_SinceProgress = 0.f;
    }
}

bool Bot::IsDoneWithTarget() const
{
    return !m_Target || !m_Target->isLeft();
}

void Bot::Plan(const Vec2& here)
{
    m_SincePlan = 0.f;
    m_Map.FindWaysFrom(here, kHoleBodyRadius * m_Level.GetHolePlayer().Size(), m_Hazards);
    m_Target = m_Appetite.Choose(m_Map, here, m_Hazards);
}

// Under the target, or as near to it as the bombs allow.
Vec2 Bot::Goal() const
{
    Vec2 goal = OnFloor(m_Target->center());
    if (m_SinceProgress > kJiggleAfter)
    {
        const float phase = m_SinceProgress * kJiggleRate;
        goal += Vec2(std::cos(phase), std::sin(phase)) * (m_Level.GetHolePlayer().Size() / 4);
    }
    for (const Hazard& hazard : m_Hazards)
        if (glm::distance(goal, hazard.center) < hazard.radius)
            goal = hazard.center + Normalized(goal - hazard.center) * hazard.radius;
    return goal;
}

// Backs out of a hazard, and goes round one that is in the way.
Vec2 Bot::AroundHazards(const Vec2& here, Vec2 heading, float stride) const
{
    const auto intrusion = [&](const Vec2& direction) { return Intrusion(here + direction * stride, m_Hazards); };
    if (intrusion(heading) == 0.f)
        return heading;

    constexpr int kDirections = 24;
    const float toWall = kHoleBodyRadius * m_Level.GetHolePlayer().Size() + stride;
    const auto cost = [&](const Vec2& direction) {
        // Towards a wall the hole would hardly move, and so get no farther from the hazard.
        const bool isOpen = intrusion(Vec2(0.f)) == 0.f || m_Map.IsFloor(here + direction * toWall);
        return isOpen ? 100.f * intrusion(direction) - glm::dot(direction, heading) : 100.f * intrusion(Vec2(0.f));
    };
    Vec2 best(0.f);
    for (int i = 0; i < kDirections; ++i)
    {
        const float angle = 2 * kPi * static_cast<float>(i) / kDirections;
        if (const Vec2 direction(std::cos(angle), std::sin(angle)); cost(direction) < cost(best))
            best = direction;
    }
    return best;
}

} // namespace Vexlo
