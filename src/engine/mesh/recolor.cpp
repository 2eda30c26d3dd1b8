#include "engine/mesh/recolor.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/color_space.hpp>

namespace Engine
{

namespace
{
// Below this saturation a colour is a white, a grey or a black, and has no hue to speak of.
constexpr float kLeastSaturation = 0.2f;

// Hue in degrees, saturation, brightness.
Vec3 ToHsv(const Color& color)
{
    return glm::hsvColor(Vec3(color.r, color.g, color.b));
}
} // namespace

Color Recolor::Apply(const Color& color) const
{
    if (color == from)
        return to;
    const Vec3 own = ToHsv(color);
    const Vec3 source = ToHsv(from);
    const Vec3 target = ToHsv(to);
    if (std::min({own.y, source.y, target.y}) < kLeastSaturation)
        return color;
    const float offset = std::remainder(own.x - source.x, 360.f);
    if (std::abs(offset) > reach)
        return color;

    const float hue = std::fmod(target.x + offset + 360.f, 360.f);
    const Vec3 rgb =
        glm::rgbColor(Vec3(hue, Clamp01(own.y * target.y / source.y), Clamp01(own.z * target.z / source.z)));
    return {rgb.x, rgb.y, rgb.z, color.a};
}

void Recolor::Apply(MeshData& mesh) const
{
    for (MeshVertex& vertex : mesh.vertices)
        vertex.color = Apply(vertex.color);
}

} // namespace Engine
