/*
 * Plays the main effect, or steps through the children in a routine, moving each to a random spot
 * before playing it. The spots used so far are kept for one run only.
 */
#include "ui/effects/confetti_group.h"

#include "engine/canvas/canvas_particles.h"
#include "platform/random.h"

namespace Vexlo
{

namespace
{

constexpr int kMaxDraws = 10;
constexpr float kSpotDepth = 5.f;
constexpr float kBurstInterval = 0.5f;

} // namespace

void ConfettiGroup::ShowConfetti()
{
    mainVfx->Play();
}

Routine ConfettiGroup::IEShowConfetti()
{
    std::vector<Vec3> usedSpots;
    for (int i = 0; i < object().childCount(); ++i)
    {
        CanvasParticles* burst = object().child(i).Get<CanvasParticles>();
        // A child without particles takes up neither a spot nor a wait.
        if (!burst)
            continue;
        usedSpots.push_back(DrawSpot(usedSpots));
        burst->object().SetLocalPosition(usedSpots.back());
        burst->Play();
        co_await Seconds(kBurstInterval);
    }
}

Vec3 ConfettiGroup::DrawSpot(const std::vector<Vec3>& usedSpots) const
{
    for (int draws = 1;; ++draws)
    {
        const Vec3 spot{Platform::Random::Range(areaX.x, areaX.y), Platform::Random::Range(areaY.x, areaY.y),
                        kSpotDepth};
        const auto isNear = [&](const Vec3& used) { return glm::distance(spot, used) < radiusNoOverlap; };
        // The tenth draw is taken even if it is near another, so a crowded area cannot loop
        // forever.
        if (draws == kMaxDraws || std::ranges::none_of(usedSpots, isNear))
            return spot;
    }
}

} // namespace Vexlo
