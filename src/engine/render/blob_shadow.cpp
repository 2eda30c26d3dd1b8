#include "engine/render/blob_shadow.h"

#include <algorithm>
#include <cmath>

#include "engine/render/lighting.h"

namespace Engine
{
namespace
{

constexpr float kSpread = 1.5f;        // the blurred edge reaches this far beyond the true outline
constexpr float kLeastRadius = 0.02f;  // world units
constexpr float kHalfFadeHeight = 7.f; // a thing this high casts half the shadow
// Steeper than the sun, and to the side, where the viewer sees it beside the thing instead of hidden behind it.
constexpr Vec2 kShiftPerHeight{-Lighting::kTowardSun.x, 0.05f};

Vec2 CastOnFloor(const Vec3& point)
{
    return Vec2{point.x, point.z} + kShiftPerHeight * point.y;
}

float Strength(float centerHeight)
{
    constexpr float kGoneBelow = -0.2f;
    return glm::smoothstep(kGoneBelow, 0.f, centerHeight) / (1.f + std::max(centerHeight, 0.f) / kHalfFadeHeight);
}

} // namespace

BlobShadow BlobShadow::Of(const Bounds& localBounds, const Mat4& localToWorld)
{
    // The three cast half-axes add up to the ellipse's quadratic form; its Cholesky factor gives two axes again.
    glm::mat2 form(kLeastRadius * kLeastRadius);
    for (int axis = 0; axis < 3; ++axis)
    {
        const Vec2 cast = CastOnFloor(Vec3(localToWorld[axis]) * localBounds.size()[axis] / 2.f);
        form += glm::outerProduct(cast, cast);
    }
    const float width = std::sqrt(form[0][0]);
    const float slant = form[0][1] / width;
    const float depth = std::sqrt(std::max(form[1][1] - slant * slant, 0.f));

    const Vec3 middle = localToWorld * Vec4(localBounds.center(), 1.f);
    const Vec2 center = CastOnFloor(middle);
    return {.center = {center.x, 0.f, center.y},
            .firstAxis = Vec3{width, 0.f, slant} * kSpread,
            .secondAxis = Vec3{0.f, 0.f, depth} * kSpread,
            .strength = Strength(middle.y)};
}

void BlobShadow::AddTo(DrawList3D& list) const
{
    list.AddPicture(center, firstAxis, secondAxis, Pixel::From({1.f, 1.f, 1.f, strength}));
}

} // namespace Engine
