/*
 * Supplies particle settings for confetti and fireworks as plain values, with no state kept
 * between calls. Both kinds of confetti take their look from one shared base and add their own
 * motion, while the firework sets all of its own.
 */
#include "ui/effects/celebration.h"

#include "ui/kit/style.h"

namespace Vexlo::Celebration
{

namespace
{

// Holds only the look; amount, direction, speed and lifetime are left for the caller to set.
ParticleSettings Paper()
{
    return {.flat = true,
            .size = {26.f, 42.f},
            .rotation = {0.f, 360.f},
            .spin = {-220.f, 220.f},
            .flutter = 2.f,
            .colors = {Kit::kYellow, Kit::kLime, Kit::kCoral, Kit::kSky, Color::Hex(0xCF92FF), kWhite},
            .shape = ParticleShape::Paper};
}

} // namespace

ParticleSettings ConfettiShower()
{
    ParticleSettings shower = Paper();
    shower.burst = 30;
    shower.rate = 36.f;
    shower.duration = 2.5f;
    shower.box = {1400.f, 60.f, 0.f};
    shower.angle = {140.f, 180.f};
    shower.speed = {150.f, 900.f};
    shower.gravity = {0.f, -520.f, 0.f};
    shower.drag = 1.1f;
    shower.lifetime = {3.f, 4.5f};
    return shower;
}

ParticleSettings ConfettiBurst()
{
    // Sets no box, unlike the shower, and its pieces live 2 seconds at most against the shower's
    // 4.5.
    ParticleSettings burst = Paper();
    burst.burst = 50;
    burst.angle = {0.f, 120.f};
    burst.speed = {400.f, 1400.f};
    burst.gravity = {0.f, -900.f, 0.f};
    burst.drag = 2.4f;
    burst.lifetime = {1.2f, 2.f};
    return burst;
}

ParticleSettings Firework(const Color& color, float delay, float interval)
{
    // The interval becomes the duration of a looping effect, which is what repeats it. `color`
    // fills three of the four colour entries, leaving white as the accent.
    return {.burst = 64,
            .duration = interval,
            .delay = delay,
            .loop = true,
            .angle = {0.f, 180.f},
            .speed = {420.f, 860.f},
            .flat = true,
            .gravity = {0.f, -200.f, 0.f},
            .drag = 3.2f,
            .lifetime = {0.9f, 1.4f},
            .size = {32.f, 58.f},
            .endSize = 0.5f,
            .spin = {-200.f, 200.f},
            .colors = {color, color, color, kWhite},
            .fadeOut = 0.45f,
            .shape = ParticleShape::Star};
}

} // namespace Vexlo::Celebration
