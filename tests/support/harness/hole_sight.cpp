/*
 * Gives three pixel rectangles for the player's hole. The level text and the XP bar have screen
 * rectangles of their own; the ring lies flat in the world, so points on it are projected through
 * the main camera and boxed.
 */
#include "support/harness/hole_sight.h"

#include "engine/canvas/text.h"
#include "engine/render/camera.h"
#include "gameplay/flow/game_play_group.h"
#include "gameplay/hole/hole.h"
#include "gameplay/hole/hole_look.h"
#include "gameplay/hole/hole_xp_bar.h"
#include "gameplay/level/level_controller.h"

namespace Vexlo::Sight
{
namespace
{

constexpr int kRingPoints = 16;

Rect RingOnScreen(const Hole& hole)
{
    const Camera& camera = *gamePlay().mainCamera;
    // Starts inside out, so that the first projected point sets both corners.
    Rect ring{Vec2(INFINITY), Vec2(-INFINITY)};
    for (int step = 0; step < kRingPoints; ++step)
    {
        // Step 4 of 16 is a quarter turn, which gives the point straight along +z.
        const float angle = 2 * kPi * static_cast<float>(step) / kRingPoints;
        const Vec3 point =
            hole.object().position() + Vec3(std::cos(angle), 0.f, std::sin(angle)) * (kHoleTrimOuter * hole.Size());
        const Vec2 pixel = camera.WorldToScreenPoint(point);
        ring = {glm::min(ring.min, pixel), glm::max(ring.max, pixel)};
    }
    return ring;
}

} // namespace

std::array<Rect, 3> HoleParts()
{
    const Hole& hole = *gamePlay().levelController->playerHole;
    return {RingOnScreen(hole), hole.txtLevel->rectTransform().screenRect(),
            hole.xpBar->object().Require<RectTransform>().screenRect()};
}

} // namespace Vexlo::Sight
