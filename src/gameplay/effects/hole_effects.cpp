/*
 * Describes each effect of the hole as a list of particle layers and turns the list into a
 * template. The small functions each return one `Layer`, and the public ones put layers together
 * in drawing order and hand them to `MakeEffect`. The template keeps the list; building an object
 * from it adds a root system, which takes only the loop and recycle flags, and one child with its
 * own system for each layer. Sizes and radii suit a hole of diameter 1, so its rim lies at radius
 * 0.5.
 */
#include "gameplay/effects/hole_effects.h"

#include "engine/render/particle_system.h"

namespace Vexlo::HoleEffects
{
namespace
{

using enum ParticleShape;
using Facing = ParticleSystem::Facing;

// Height above the effect's origin for layers that name none: waves, sprays, inflows, closing
// rings and the scorch.
constexpr float kAboveRing = 0.05f;
constexpr Spread kAnyAngle{0.f, 360.f};

constexpr Color kGold = Color::Hex(0xffd52e);
constexpr Color kCream = Color::Hex(0xfff6b8);
constexpr Color kOrange = Color::Hex(0xff8a1e);
constexpr Color kFlame = Color::Hex(0xff4a2a);
constexpr Color kIce = Color::Hex(0xdcf7ff);
constexpr Color kSky = Color::Hex(0x8fe3ff);
constexpr Color kBlue = Color::Hex(0x2aa4ff);
constexpr Color kSmoke = Color::Hex(0x6d6880);
constexpr Color kSoot = Color::Hex(0x46425a);

// One kind of particle. Later layers are drawn over earlier ones.
struct Layer
{
    ParticleSettings settings;
    Facing facing = Facing::Camera;
    float height = kAboveRing;
};

// Decides whether the root system recycles its object after playing. An effect that is kept and
// played again must be `Repeatedly`.
enum class Use
{
    Repeatedly,
    Once,
};

Template MakeEffect(std::string name, Use use, std::vector<Layer> layers)
{
    // The lambda owns the list and only reads it, so one template can build any number of effects.
    return {std::move(name), [use, layers = std::move(layers)](SceneObject& effect) {
                auto& root = effect.Add<ParticleSystem>();
                root.recycleWhenDone = use == Use::Once;
                // The first layer speaks for the whole effect, so the list must not be empty, and
                // a looping effect must begin with a looping layer, as `Magnet` does with
                // `ClosingRings`.
                root.settings().loop = layers.front().settings.loop;
                for (const Layer& layer : layers)
                {
                    auto& system = effect.CreateChild("layer").Add<ParticleSystem>();
                    system.object().SetLocalPosition(kUp * layer.height);
                    system.settings() = layer.settings;
                    system.facing = layer.facing;
                }
            }};
}

// A ring that races outwards over the ground.
Layer Wave(const Color& color, float reach, float delay = 0.f)
{
    // A delay lets waves follow each other. In `SizeUp` the white ring lives from 0 to 0.6 and the
    // gold one from 0.12 to 0.72, so both are seen together for most of that time.
    return {{.burst = 1,
             .delay = delay,
             .lifetime = 0.6f,
             .size = 1.2f,
             .endSize = reach,
             .colors = {color},
             .fadeOut = 0.7f,
             .shape = Ring},
            Facing::Up};
}

// The one additive layer here: its color brightens what is behind it instead of covering it.
Layer Flash(const Color& color, float size, float height)
{
    return {{.burst = 1,
             .lifetime = 0.35f,
             .size = size,
             .endSize = 1.5f,
             .colors = {color},
             .fadeOut = 0.8f,
             .additive = true},
            Facing::Camera,
            height};
}

// Thrown up from the rim, and falling back.
Layer Spray(ParticleShape shape, int count, Spread size, std::vector<Color> colors)
{
    // The start radius straddles the rim at 0.5. Negative gravity and the drag work against the
    // upward throw, and the random rotation and spin keep the pieces from looking alike.
    return {{.burst = count,
             .radius = {0.45f, 0.6f},
             .angle = {10.f, 45.f},
             .speed = {2.4f, 4.2f},
             .gravity = {0.f, -4.f, 0.f},
             .drag = 2.2f,
             .lifetime = {0.6f, 0.95f},
             .size = size,
             .endSize = 0.6f,
             .rotation = kAnyAngle,
             .spin = {-220.f, 220.f},
             .colors = std::move(colors),
             .shape = shape}};
}

// Emits for a short while instead of in one burst: 22 a second for 0.35 seconds makes about eight
// arrows, on a circle just outside the rim.
Layer RisingArrows()
{
    return {{.rate = 22.f,
             .duration = 0.35f,
             .radius = 0.66f,
             .speed = {1.3f, 1.9f},
             .lifetime = 0.6f,
             .size = {0.22f, 0.3f},
             .colors = {kWhite},
             .fadeIn = 0.15f,
             .fadeOut = 0.5f,
             .shape = Chevron},
            Facing::Camera,
            0.15f};
}

// Each round of 0.4 sends one ring that lives 1.1, so two or three rings are closing in at any
// moment once the loop has got going.
Layer ClosingRings()
{
    return {{.burst = 1,
             .duration = 0.4f,
             .loop = true,
             .lifetime = 1.1f,
             .size = 3.6f,
             .endSize = 0.32f,
             .colors = {kIce},
             .fadeIn = 0.3f,
             .fadeOut = 0.4f,
             .shape = Ring},
            Facing::Up};
}

// Drawn in along the ground, to vanish at the rim.
Layer Inflow(ParticleShape shape, float rate, Spread size, float swirl, std::vector<Color> colors)
{
    // The negative speed draws particles towards the middle. Without swirl they cover 1.5 * 0.65 =
    // 0.975, so those starting at 1.45 to 1.65 end at about 0.48 to 0.68, by the rim. Speed,
    // lifetime and radius must be changed together to keep that.
    return {{.rate = rate,
             .loop = true,
             .radius = {1.45f, 1.65f},
             .angle = 90.f,
             .speed = -1.5f,
             .swirl = swirl,
             .lifetime = 0.65f,
             .size = size,
             .endSize = 0.7f,
             .colors = std::move(colors),
             .fadeIn = 0.3f,
             .shape = shape},
            Facing::Inward};
}

// Starts at 0.7 of the given size and grows: 1.75 starts at 1.225, and 1.5 at 1.05.
Layer Strike(const Color& color, float size)
{
    return {{.burst = 1,
             .lifetime = 0.45f,
             .size = size * 0.7f,
             .endSize = 1.45f,
             .colors = {color},
             .fadeOut = 0.4f,
             .shape = Bolt},
            Facing::Camera,
            1.1f};
}

// The slowest puffs get a third of the top speed, which fills the ball: 5.5 gives about 1.8 to
// 5.5. Strong drag soon halts them, and the upward gravity then lets them drift up.
Layer Fireball(int count, float speed, Spread size, std::vector<Color> colors)
{
    return {{.burst = count,
             .radius = {0.f, 0.25f},
             .angle = {0.f, 70.f},
             .speed = {speed / 3.f, speed},
             .gravity = {0.f, 2.f, 0.f},
             .drag = 4.5f,
             .lifetime = {0.5f, 0.75f},
             .size = size,
             .endSize = 1.9f,
             .rotation = {-30.f, 30.f},
             .colors = std::move(colors),
             .fadeOut = 0.35f,
             .shape = Puff},
            Facing::Camera,
            0.45f};
}

// About 12 puffs, 15 a second for 0.8 seconds. The delay holds them back at first, and the last
// may linger until 0.35 + 0.8 + 1.3 = 2.45.
Layer SmokeColumn()
{
    return {{.rate = 15.f,
             .duration = 0.8f,
             .delay = 0.35f,
             .radius = {0.f, 0.22f},
             .angle = {0.f, 18.f},
             .speed = {0.8f, 1.4f},
             .drag = 0.5f,
             .lifetime = {0.9f, 1.3f},
             .size = {0.3f, 0.45f},
             .endSize = 2.2f,
             .rotation = {-30.f, 30.f},
             .spin = {-30.f, 30.f},
             .colors = {kSmoke, kSoot},
             .fadeIn = 0.1f,
             .fadeOut = 0.6f,
             .shape = Puff},
            Facing::Camera,
            0.25f};
}

// A flat dark patch on the ground. It comes first in `Death`, so that the smoke is drawn over it.
Layer Scorch()
{
    return {{.burst = 1,
             .delay = 0.25f,
             .lifetime = 1.9f,
             .size = 2.4f,
             .colors = {kSoot.WithAlpha(0.7f)},
             .fadeIn = 0.2f,
             .fadeOut = 0.4f},
            Facing::Up};
}

} // namespace

Template SizeUp()
{
    return MakeEffect("sizeUpVfx", Use::Repeatedly,
                      {Wave(kWhite, 2.3f), Wave(kGold, 1.9f, 0.12f), RisingArrows(),
                       Spray(Star, 12, {0.22f, 0.34f}, {kGold, kCream}), Spray(Sparkle, 10, {0.2f, 0.3f}, {kWhite})});
}

Template Magnet()
{
    return MakeEffect("magnetVfx", Use::Repeatedly,
                      {ClosingRings(), Inflow(Chevron, 22.f, 0.34f, 0.f, {kWhite}),
                       Inflow(Sparkle, 18.f, {0.2f, 0.32f}, 150.f, {kSky, kBlue})});
}

Template Lightning()
{
    // The smaller gold bolt comes after the larger orange one, and so shows as a bright core with
    // an orange edge.
    return MakeEffect("lightningVfx", Use::Repeatedly,
                      {Wave(kGold, 2.1f), Flash(kOrange.WithAlpha(0.8f), 1.9f, 0.9f), Strike(kOrange, 1.75f),
                       Strike(kGold, 1.5f), Spray(Bolt, 9, {0.26f, 0.4f}, {kGold, kCream})});
}

Template Explosion()
{
    // The fireballs go from many large, fast ones to a few small, slow ones. Drawn in that order,
    // the pale heart stays visible over the flames, and the flash lies over everything.
    return MakeEffect("exploreVfx", Use::Once,
                      {Wave(kCream, 3.6f), Fireball(14, 5.5f, {0.45f, 0.65f}, {kFlame, kOrange}),
                       Fireball(9, 3.4f, {0.35f, 0.5f}, {kOrange, kGold}), Fireball(4, 1.6f, {0.3f, 0.4f}, {kCream}),
                       Spray(Star, 16, {0.12f, 0.22f}, {kGold, kOrange}), Flash(kOrange, 2.6f, 0.9f)});
}

Template Death()
{
    return MakeEffect("deathVfx", Use::Once,
                      {Scorch(), SmokeColumn(), Spray(Paper, 12, {0.1f, 0.17f}, {kSoot, kBlue})});
}

} // namespace Vexlo::HoleEffects
