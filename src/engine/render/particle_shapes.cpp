/*
 * Computes the particle pictures from formulas instead of loading them. Most shapes measure a
 * signed distance to an outline and let `Solid` turn it into a smooth edge, while the softer ones
 * set alpha from a falloff. `MakeTexture` wraps a shape function in a deferred texture that
 * samples it at each texel. `ParticleTexture` builds its table on the first call and hands out the
 * same textures from then on.
 */
#include "engine/render/particle_shapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "engine/math/math.h"

// Each shape is a function from a point of the square (-1, -1) to (1, 1), y up, to the colour there.
namespace Engine
{
namespace
{

constexpr int kSide = 128;
constexpr float kTexel = 2.f / kSide;

Color White(float alpha)
{
    return {1.f, 1.f, 1.f, alpha};
}

// `distance` is from the outline, negative inside.
Color Solid(float distance)
{
    // The limits are given high to low, so alpha falls outwards across two texels and is 0.5 on
    // the outline itself.
    return White(glm::smoothstep(kTexel, -kTexel, distance));
}

// Negative inside. Needs at least one corner, and no two neighbouring corners alike, as the edge's
// squared length is a divisor.
float DistanceToPolygon(Vec2 point, std::span<const Vec2> corners)
{
    float nearest = 2.f;
    bool isInside = false;
    Vec2 from = corners.back();
    for (const Vec2& to : corners)
    {
        const Vec2 edge = to - from;
        const float along = std::clamp(glm::dot(point - from, edge) / glm::dot(edge, edge), 0.f, 1.f);
        nearest = std::min(nearest, glm::distance(point, from + edge * along));
        // Counts the edges crossed to the right of the point; an odd number means inside. Level
        // edges fail the first test, so `edge.y` is never 0 in the division.
        if ((from.y > point.y) != (to.y > point.y) && point.x < from.x + edge.x * (point.y - from.y) / edge.y)
            isInside = !isInside;
        from = to;
    }
    return isInside ? -nearest : nearest;
}

Color Glow(Vec2 point)
{
    // Reaches 0 at the rim of the unit circle with no visible edge; halfway out it is 0.75 cubed,
    // about 0.42.
    const float falloff = std::max(1.f - glm::dot(point, point), 0.f);
    return White(falloff * falloff * falloff);
}

Color Disc(Vec2 point)
{
    return Solid(glm::length(point) - 0.9f);
}

Color Ring(Vec2 point)
{
    const float radius = glm::length(point);
    // Brightens from 0.6 outwards, then ends crisply at 0.95.
    const float trail = glm::smoothstep(0.6f, 0.92f, radius);
    return White(trail * trail * Solid(radius - 0.95f).a);
}

Color Sparkle(Vec2 point)
{
    // The sum is 1 along a curve bent inwards, through (1, 0) and (0.25, 0.25), which makes the
    // four thin points.
    const float rays = std::sqrt(std::abs(point.x)) + std::sqrt(std::abs(point.y));
    return White(std::max(glm::smoothstep(1.05f, 0.9f, rays), Glow(point * 1.3f).a * 0.5f));
}

Color Star(Vec2 point)
{
    static constexpr Vec2 kCorners[] = {{0.f, 0.8f},     {0.24f, 0.32f}, {0.76f, 0.25f},   {0.38f, -0.12f},
                                        {0.47f, -0.65f}, {0.f, -0.4f},   {-0.47f, -0.65f}, {-0.38f, -0.12f},
                                        {-0.76f, 0.25f}, {-0.24f, 0.32f}};
    // Subtracting from the distance grows the outline by that much and rounds its points: the top
    // moves from 0.8 to 0.92, still within the square.
    return Solid(DistanceToPolygon(point, kCorners) - 0.12f);
}

Color Paper(Vec2 point)
{
    static constexpr Vec2 kCorners[] = {{-0.8f, -0.45f}, {0.8f, -0.45f}, {0.8f, 0.45f}, {-0.8f, 0.45f}};
    return Solid(DistanceToPolygon(point, kCorners) - 0.1f);
}

Color Puff(Vec2 point)
{
    static constexpr Vec2 kLobes[] = {
        {-0.38f, -0.12f}, {0.38f, -0.16f}, {-0.14f, 0.34f}, {0.24f, 0.24f}, {0.f, -0.32f}};
    // The smallest distance to any lobe joins the five discs into one outline.
    float distance = 2.f;
    for (const Vec2& lobe : kLobes)
        distance = std::min(distance, glm::distance(point, lobe) - 0.52f);
    // From 0.68 at the bottom to 1 at the top.
    const float light = 0.84f + 0.16f * point.y;
    return {light, light, light, glm::smoothstep(0.04f, -0.06f, distance)};
}

Color Bolt(Vec2 point)
{
    static constexpr Vec2 kCorners[] = {{0.22f, 0.88f},   {-0.44f, -0.1f}, {-0.04f, -0.1f},
                                        {-0.22f, -0.88f}, {0.44f, 0.16f},  {0.05f, 0.16f}};
    return Solid(DistanceToPolygon(point, kCorners) - 0.04f);
}

Color Chevron(Vec2 point)
{
    static constexpr Vec2 kCorners[] = {{0.f, 0.55f}, {0.7f, -0.15f}, {0.7f, -0.5f},
                                        {0.f, 0.16f}, {-0.7f, -0.5f}, {-0.7f, -0.15f}};
    return Solid(DistanceToPolygon(point, kCorners) - 0.1f);
}

TexturePtr MakeTexture(Color (*shape)(Vec2))
{
    return Texture::Deferred(kSide, kSide, [shape] {
        Bitmap bitmap(kSide, kSide);
        // Samples texel centres. Row 0 is the top, so y starts near 1 and falls.
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x)
                bitmap.At(x, y) = Pixel::From(shape({(x + 0.5f) * kTexel - 1.f, 1.f - (y + 0.5f) * kTexel}));
        return bitmap;
    });
}

} // namespace

const TexturePtr& ParticleTexture(ParticleShape shape)
{
    // In the order of the enumeration.
    static const std::array kTextures = {MakeTexture(Glow),    MakeTexture(Disc), MakeTexture(Ring),
                                         MakeTexture(Sparkle), MakeTexture(Star), MakeTexture(Paper),
                                         MakeTexture(Puff),    MakeTexture(Bolt), MakeTexture(Chevron)};
    // The table must follow the enumeration; a value beyond it throws.
    return kTextures.at(static_cast<size_t>(shape));
}

} // namespace Engine
