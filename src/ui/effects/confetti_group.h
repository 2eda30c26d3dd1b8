#pragma once

#include "core/lifecycle/controller.h"

namespace Engine
{
class CanvasParticles;
}

namespace Vexlo
{

// Throws confetti: one shower, or a burst from each child in turn.
class ConfettiGroup final : public Group
{
public:
    // The least and the greatest local x and y of a burst, and the distance that two keep if they can.
    Vec2 areaX{0.f};
    Vec2 areaY{0.f};
    float radiusNoOverlap = 0.f;
    Ref<CanvasParticles> mainVfx;

    void ShowConfetti();
    void StopConfetti() { StopAllRoutines(); }
    Routine IEShowConfetti();

private:
    Vec3 DrawSpot(const std::vector<Vec3>& usedSpots) const;
};

} // namespace Vexlo
