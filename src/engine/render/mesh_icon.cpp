#include "engine/render/mesh_icon.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/render/lighting.h"

namespace Engine
{
namespace
{

constexpr int kSamples = 3; // each way in a pixel
constexpr float kFar = std::numeric_limits<float>::max();
constexpr Vec3 kOutlineColor{0.17f, 0.12f, 0.24f};

// Mirrors the shader of lit meshes.
Vec3 Shade(const Vec3& color, const Vec3& normal, const Vec3& halfway)
{
    using namespace Lighting;
    const float sun = std::max((glm::dot(normal, kTowardSun) + kWrap) / (1.f + kWrap), 0.f);
    const Vec3 light = glm::mix(kBounce, kSky, normal.y * 0.5f + 0.5f) + kSun * sun;
    const Vec3 offGlint = glm::cross(normal, halfway) / kHighlightSize;
    const float glint = std::max(1.f - glm::dot(offGlint, offGlint), 0.f);
    return glm::min(color * light + glint * glint * glint * kHighlight, 1.f);
}

float TwiceArea(const Vec3& a, const Vec3& b, const Vec3& c)
{
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// A small depth-buffered rasteriser at several samples a pixel.
class IconPainter
{
public:
    IconPainter(const MeshData& mesh, const IconStyle& style)
        : m_Mesh(mesh), m_Side(style.size * kSamples), m_Samples(static_cast<size_t>(m_Side) * m_Side)
    {
        const Quat viewer = FromEuler({style.pitch, style.yaw, 0.f});
        m_Halfway = glm::normalize(Lighting::kTowardSun - viewer * Vec3{0.f, 0.f, 1.f});
        Project(glm::conjugate(viewer), 1.f - 2.f * (style.outline + 1.f / style.size));
        for (size_t first = 0; first + 2 < mesh.indices.size(); first += 3)
            FillTriangle(&mesh.indices[first]);
    }

    // Premultiplied.
    Vec4 AveragePixel(int x, int y) const
    {
        Vec4 sum{0.f};
        for (int i = 0; i < kSamples * kSamples; ++i)
        {
            const Sample& sample = m_Samples[(y * kSamples + i / kSamples) * m_Side + x * kSamples + i % kSamples];
            if (sample.depth != kFar)
                sum += Vec4(sample.color, 1.f);
        }
        return sum / static_cast<float>(kSamples * kSamples);
    }

private:
    struct Sample
    {
        Vec3 color{0.f};
        float depth = kFar;
    };

    void Project(const Quat& toViewer, float fill)
    {
        Vec3 low{kFar};
        Vec3 high{-kFar};
        for (const MeshVertex& vertex : m_Mesh.vertices)
        {
            m_Points.push_back(toViewer * vertex.position * Vec3{1.f, -1.f, 1.f});
            low = glm::min(low, m_Points.back());
            high = glm::max(high, m_Points.back());
        }
        constexpr float kLeastSize = 1e-6f;
        const float scale = m_Side * fill / std::max({high.x - low.x, high.y - low.y, kLeastSize});
        for (Vec3& point : m_Points)
            point = (point - (low + high) / 2.f) * scale + m_Side / 2.f;
    }

    void FillTriangle(const uint32_t* corners)
    {
        const Vec3 a = m_Points.at(corners[0]);
        const Vec3 b = m_Points.at(corners[1]);
        const Vec3 c = m_Points.at(corners[2]);
        const float area = TwiceArea(a, b, c);
        if (!(area > 0.f))
            return;
        const Vec2Int low = glm::max(Vec2Int(glm::min(a, glm::min(b, c))), 0);
        const Vec2Int high = glm::min(Vec2Int(glm::max(a, glm::max(b, c))), m_Side - 1);
        for (int y = low.y; y <= high.y; ++y)
            for (int x = low.x; x <= high.x; ++x)
            {
                const Vec3 point{x + 0.5f, y + 0.5f, 0.f};
                const Vec3 weights =
                    Vec3{TwiceArea(b, c, point), TwiceArea(c, a, point), TwiceArea(a, b, point)} / area;
                const float depth = glm::dot(weights, Vec3{a.z, b.z, c.z});
                Sample& sample = m_Samples[y * m_Side + x];
                if (std::min({weights.x, weights.y, weights.z}) >= 0.f && depth < sample.depth)
                    sample = {ShadeBetween(corners, weights), depth};
            }
    }

    Vec3 ShadeBetween(const uint32_t* corners, const Vec3& weights) const
    {
        Vec3 color{0.f};
        Vec3 normal{0.f};
        for (int i = 0; i < 3; ++i)
        {
            const MeshVertex& vertex = m_Mesh.vertices[corners[i]];
            color += Vec3{vertex.color.r, vertex.color.g, vertex.color.b} * weights[i];
            normal += vertex.normal * weights[i];
        }
        return Shade(color, Normalized(normal), m_Halfway);
    }

    const MeshData& m_Mesh;
    int m_Side;
    std::vector<Sample> m_Samples;
    std::vector<Vec3> m_Points; // x and y in samples from the top left, z the depth
    Vec3 m_Halfway{0.f};
};

// How much of the pixel lies within `reach` pixels of the model.
float CoverageNear(const Bitmap& model, Vec2Int pixel, float reach)
{
    const int steps = static_cast<int>(std::ceil(reach));
    const Vec2Int low = glm::max(pixel - steps, 0);
    const Vec2Int high = glm::min(pixel + steps, model.width() - 1);
    float coverage = 0.f;
    for (int y = low.y; y <= high.y && coverage < 1.f; ++y)
        for (int x = low.x; x <= high.x; ++x)
            if (const uint8_t alpha = model.At(x, y).a; alpha > 0)
                coverage = std::max(coverage, reach - glm::distance(Vec2(x, y), Vec2(pixel)) + alpha / 255.f);
    return std::min(coverage, 1.f);
}

Pixel ToPixel(const Vec4& premultiplied)
{
    const glm::u8vec4 bytes(glm::round(premultiplied * 255.f));
    return {bytes.r, bytes.g, bytes.b, bytes.a};
}

} // namespace

Bitmap RenderIcon(const MeshData& mesh, const IconStyle& style)
{
    Bitmap model(style.size, style.size);
    const IconPainter painter(mesh, style);
    for (int y = 0; y < style.size; ++y)
        for (int x = 0; x < style.size; ++x)
            model.At(x, y) = ToPixel(painter.AveragePixel(x, y));
    if (style.outline <= 0.f)
        return model;

    Bitmap icon = model;
    for (int y = 0; y < style.size; ++y)
        for (int x = 0; x < style.size; ++x)
        {
            const Vec4 front = painter.AveragePixel(x, y);
            const float behind = (1.f - front.a) * CoverageNear(model, {x, y}, style.outline * style.size);
            icon.At(x, y) = ToPixel(front + Vec4(kOutlineColor, 1.f) * behind);
        }
    return icon;
}

TexturePtr MeshIcon(MeshPtr mesh, const IconStyle& style)
{
    return Texture::Deferred(style.size, style.size,
                             [mesh = std::move(mesh), style] { return RenderIcon(mesh->levels().front(), style); });
}

} // namespace Engine
