/*
 * Paints a mesh into a square bitmap on the CPU. Building an `IconPainter` does the whole
 * rasterising: it projects the vertices to fit the picture, then fills the triangles into a buffer
 * of colour and depth samples. `RenderIcon` averages those samples into pixels, then traces the
 * model's edge and lays the outline behind it. Colours stay premultiplied by alpha from the
 * averaging to the finished bitmap. `MeshIcon` wraps the same work in a deferred texture.
 */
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
constexpr float kOpaque = 255.f;
constexpr float kFar = std::numeric_limits<float>::max();
constexpr Vec3 kOutlineColor{0.17f, 0.12f, 0.24f};

// Mirrors the shader of lit meshes.
Vec3 Shade(const Vec3& color, const Vec3& normal, const Vec3& halfway)
{
    using namespace Lighting;
    // The wrap lets light reach past the edge of the lit side: a dot product of 1 gives 1, 0 gives
    // 0.25 / 1.25 = 0.2, and -0.25 or less gives 0.
    const float sun = std::max((glm::dot(normal, kTowardSun) + kWrap) / (1.f + kWrap), 0.f);
    const Vec3 light = glm::mix(kBounce, kSky, normal.y * 0.5f + 0.5f) + kSun * sun;
    // The cross product of two unit vectors is as long as the sine of the angle between them, so
    // the glint reaches 0 where that sine equals `kHighlightSize`.
    const Vec3 offGlint = glm::cross(normal, halfway) / kHighlightSize;
    const float glint = std::max(1.f - glm::dot(offGlint, offGlint), 0.f);
    return glm::min(color * light + glint * glint * glint * kHighlight, 1.f);
}

// Signed: positive when the corners run clockwise on screen, where y points down.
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
        // The viewer looks along its own z axis, so subtracting that direction adds the one
        // towards the viewer.
        m_Halfway = glm::normalize(Lighting::kTowardSun - viewer * Vec3{0.f, 0.f, 1.f});
        // Leaves room on each side for the outline and one more pixel. At 192 pixels and an
        // outline of 0.02 that is 4.84 pixels a side, so the model spans about 182.
        Project(glm::conjugate(viewer), 1.f - 2.f * (style.outline + 1.f / style.size));
        for (size_t first = 0; first + 2 < mesh.indices.size(); first += 3)
            FillTriangle(&mesh.indices[first]);
    }

    // Premultiplied.
    Vec4 AveragePixel(int x, int y) const
    {
        // Empty samples add nothing but still count in the divisor: with 3 of 9 covered, alpha is
        // 1/3 and the colour is weighted alike.
        Vec4 sum{0.f};
        for (int i = 0; i < kSamples * kSamples; ++i)
        {
            const Sample& sample = m_Samples[(y * kSamples + i / kSamples) * m_Side + x * kSamples + i % kSamples];
            if (sample.depth != kFar)
                sum += Vec4(Vec3(sample.color) / kOpaque, 1.f);
        }
        return sum / static_cast<float>(kSamples * kSamples);
    }

private:
    // Several icons are painted at once, each with nine of these a pixel. Bytes for the colour halve that, to 2.6 MB
    // for an icon of 192 pixels, and move no pixel of the icon by more than one step in 255.
    struct Sample
    {
        glm::u8vec3 color{0};
        float depth = kFar;
    };

    void Project(const Quat& toViewer, float fill)
    {
        Vec3 low{kFar};
        Vec3 high{-kFar};
        for (const MeshVertex& vertex : m_Mesh.vertices)
        {
            // Flips y, since the rows of the bitmap run downwards.
            m_Points.push_back(toViewer * vertex.position * Vec3{1.f, -1.f, 1.f});
            low = glm::min(low, m_Points.back());
            high = glm::max(high, m_Points.back());
        }
        // Keeps the division finite for a mesh without extent on screen.
        constexpr float kLeastSize = 1e-6f;
        const float scale = m_Side * fill / std::max({high.x - low.x, high.y - low.y, kLeastSize});
        // Centres the model. Depth gets the same positive scale, which keeps its order, and that
        // is all the depth test needs.
        for (Vec3& point : m_Points)
            point = (point - (low + high) / 2.f) * scale + m_Side / 2.f;
    }

    void FillTriangle(const uint32_t* corners)
    {
        // `at` throws for an index beyond the vertices. There is one point for each vertex, so
        // `ShadeBetween` can then index them unchecked.
        const Vec3 a = m_Points.at(corners[0]);
        const Vec3 b = m_Points.at(corners[1]);
        const Vec3 c = m_Points.at(corners[2]);
        const float area = TwiceArea(a, b, c);
        // Drops triangles that face away or have no area; written this way round, the test drops
        // NaN as well.
        if (!(area > 0.f))
            return;
        const Vec2Int low = glm::max(Vec2Int(glm::min(a, glm::min(b, c))), 0);
        const Vec2Int high = glm::min(Vec2Int(glm::max(a, glm::max(b, c))), m_Side - 1);
        for (int y = low.y; y <= high.y; ++y)
            for (int x = low.x; x <= high.x; ++x)
            {
                // Tests the centre of the sample. Each weight is the share of the area opposite
                // its corner, and a negative one means that the point lies beyond that edge.
                const Vec3 point{x + 0.5f, y + 0.5f, 0.f};
                const Vec3 weights =
                    Vec3{TwiceArea(b, c, point), TwiceArea(c, a, point), TwiceArea(a, b, point)} / area;
                const float depth = glm::dot(weights, Vec3{a.z, b.z, c.z});
                Sample& sample = m_Samples[y * m_Side + x];
                // Samples on a shared edge pass for both triangles, which leaves no gaps; at equal
                // depth the one filled first stays. Shading runs only for samples that pass.
                if (std::min({weights.x, weights.y, weights.z}) >= 0.f && depth < sample.depth)
                    sample = {glm::u8vec3(ShadeBetween(corners, weights) * kOpaque + 0.5f), depth};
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
    // Must stay declared before `m_Samples`, whose size is computed from it during construction.
    int m_Side;
    std::vector<Sample> m_Samples;
    std::vector<Vec3> m_Points; // x and y in samples from the top left, z the depth
    Vec3 m_Halfway{0.f};
};

// On the edge is a pixel that shows some of the model and has a neighbour, of the four beside it,
// that is not fully covered.
bool IsOnEdge(const Bitmap& model, const Vec2Int& pixel)
{
    const auto isOpen = [&](const Vec2Int& step) {
        // At the border the step leads back to the pixel itself. One clamp serves both axes
        // because the picture is square.
        const Vec2Int next = glm::clamp(pixel + step, 0, model.width() - 1);
        return model.At(next.x, next.y).a < kOpaque;
    };
    return model.At(pixel.x, pixel.y).a > 0 && (isOpen({1, 0}) || isOpen({-1, 0}) || isOpen({0, 1}) || isOpen({0, -1}));
}

// Raises the alpha of the pixels within `radius` of the centre, with a smooth rim.
void StampDisc(Bitmap& target, const Vec2Int& center, float radius)
{
    const int steps = static_cast<int>(std::ceil(radius));
    const Vec2Int low = glm::max(center - steps, 0);
    const Vec2Int high = glm::min(center + steps, target.width() - 1);
    for (int y = low.y; y <= high.y; ++y)
        for (int x = low.x; x <= high.x; ++x)
        {
            // Full up to `radius` - 1, then falling to 0 at `radius`: for a radius of 4.84, a
            // pixel 3 away gets 1, one 4 away 0.84 and one 5 away 0.
            const float coverage = Clamp01(radius - glm::distance(Vec2(x, y), Vec2(center)));
            // Takes the larger value, so that overlapping discs do not add up.
            target.At(x, y).a = std::max(target.At(x, y).a, static_cast<uint8_t>(coverage * kOpaque));
        }
}

// Its alpha tells how much of each pixel lies within `reach` pixels of the model's edge.
Bitmap TraceEdge(const Bitmap& model, float reach)
{
    // The edge pixel's own coverage is added to the reach below, so the line follows the smooth
    // edge of the model instead of jumping by whole pixels.
    Bitmap trace(model.width(), model.height());
    for (int y = 0; y < model.height(); ++y)
        for (int x = 0; x < model.width(); ++x)
            if (IsOnEdge(model, {x, y}))
                StampDisc(trace, {x, y}, reach + model.At(x, y).a / kOpaque);
    return trace;
}

Pixel ToPixel(const Vec4& premultiplied)
{
    // Adding a half rounds to the nearest step, as the conversion cuts off the fraction. The parts
    // must lie from 0 to 1 to fit a byte.
    const glm::u8vec4 bytes(premultiplied * kOpaque + 0.5f);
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

    const Bitmap outline = TraceEdge(model, style.outline * style.size);
    for (int y = 0; y < style.size; ++y)
        for (int x = 0; x < style.size; ++x)
        {
            Pixel& pixel = model.At(x, y);
            const Vec4 front = Vec4(pixel.r, pixel.g, pixel.b, pixel.a) / kOpaque;
            // The outline fills only what the model leaves open: over a pixel of alpha 0.25, a
            // full outline adds 0.75 of its colour and brings alpha to 1.
            pixel = ToPixel(front + Vec4(kOutlineColor, 1.f) * ((1.f - front.a) * outline.At(x, y).a / kOpaque));
        }
    return model;
}

TexturePtr MeshIcon(MeshPtr mesh, const IconStyle& style)
{
    // The function holds the mesh pointer, so the mesh lives until the icon is painted. The level
    // it asks for lives until `RenderIcon` returns.
    return Texture::Deferred(style.size, style.size,
                             [mesh = std::move(mesh), style] { return RenderIcon(*mesh->Level(0), style); });
}

} // namespace Engine
