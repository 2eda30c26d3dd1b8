#include "engine/mesh/mesh_recipe.h"

#include <algorithm>

namespace Engine
{

namespace
{
// By detail, as shares of the model's largest extent: about 0.7 of a pixel at the largest size of each level, 0.8 from
// 26 to 40 pixels, and half a pixel at 250, where the largest items are seen. The busiest frames draw hundreds of
// copies between 20 and 40 pixels, and at two thirds of a pixel throughout they passed 100,000 triangles.
constexpr std::array kTolerances{0.045f,  0.0346f, 0.0281f, 0.025f,  0.0222f, 0.02f, 0.0144f,
                                 0.0113f, 0.0091f, 0.0072f, 0.0056f, 0.0045f, 0.002f};
// A shape smaller than this many tolerances is left out.
constexpr float kSmallestShape = 2.5f;
// By detail: a shape is never built more coarsely than this share of its own extent, so that small ones keep their
// form.
constexpr std::array kCoarsestShape{0.2f, 0.185f, 0.17f, 0.155f, 0.147f, 0.14f, 0.12f,
                                    0.1f, 0.085f, 0.07f, 0.06f,  0.05f,  0.04f};
static_assert(kTolerances.size() == kMeshDetails.size() && kCoarsestShape.size() == kMeshDetails.size());
// The bumps of a blob's outline, such as a cupcake's rings of frosting, are seen by their shading, which a tolerance in
// pixels smooths away: on copies larger than 40 pixels they are kept to this share of the model's extent.
constexpr float kBlobOutlineShare = 0.006f;
// The gameplay detail's tolerance and coarsest shape: those of `High` when there were three levels, which the shipped
// levels were made with. Changed, they move what those levels hold.
constexpr float kGameplayTolerance = 0.006f;
constexpr float kGameplayCoarsestShape = 0.05f;
// The rough draft that a model is measured by takes the parts of the lowest level, each this coarse.
constexpr float kDraftCoarsestShape = 0.2f;

// As shares of the model's largest extent; a blob outline of 0 leaves the outline to the tolerance.
struct Figures
{
    float tolerance;
    float coarsestShape; // a share of the shape's own extent
    float blobOutline;
};

Figures FiguresOf(MeshDetail detail)
{
    if (detail == MeshDetail::Gameplay)
        return {kGameplayTolerance, kGameplayCoarsestShape, 0.f};
    const auto level = static_cast<std::size_t>(detail);
    return {kTolerances[level], kCoarsestShape[level], detail > MeshDetail::Medium ? kBlobOutlineShare : 0.f};
}

float LargestExtent(const MeshData& mesh)
{
    const Vec3 size = mesh.ComputeBounds().size();
    return std::max({size.x, size.y, size.z});
}

// Roughly how large a shape is, without building it.
struct Extent
{
    float operator()(const LatheShape& lathe) const { return OfPath(lathe.outline); }
    float operator()(const TubeShape& tube) const { return OfPath(tube.path); }
    float operator()(const BoxShape& box) const { return std::max({box.size.x, box.size.y, box.size.z}); }

    float operator()(const ExtrusionShape& extrusion) const
    {
        float extent = extrusion.height;
        for (const Vec2& corner : extrusion.outline)
            extent = std::max(extent, glm::distance(corner, extrusion.outline.front()));
        return extent;
    }

    static float OfPath(const std::vector<PathPoint>& path)
    {
        float extent = 0.f;
        for (const PathPoint& point : path)
            extent = std::max({extent, 2.f * point.radius, glm::distance(point.position, path.front().position)});
        return extent;
    }
};

float LargestScale(const Mat4& transform)
{
    return std::max(
        {glm::length(Vec3(transform[0])), glm::length(Vec3(transform[1])), glm::length(Vec3(transform[2]))});
}

struct Builder
{
    MeshDetail detail;
    float tolerance;
    float coarsestShape;
    float blobOutlineTolerance; // 0 where the tolerance alone decides
    MeshData mesh;

    void AddPart(const MeshPart& part, const Mat4& parent, const Color& inherited)
    {
        if (detail < part.leastDetail || detail > part.mostDetail)
            return;
        for (std::size_t i = 0; i < part.copies.size(); ++i)
        {
            const Mat4 transform = parent * part.copies[i];
            const Color color = part.colors.empty() ? inherited : part.colors[i % part.colors.size()];
            if (part.shape)
                AddShape(*part.shape, transform, color);
            for (const MeshPart& child : part.children)
                AddPart(child, transform, color);
        }
    }

    void AddShape(const MeshShape& shape, const Mat4& transform, const Color& color)
    {
        const float extent = std::visit(Extent{}, shape);
        const float ownTolerance = tolerance / LargestScale(transform);
        if (extent < kSmallestShape * ownTolerance)
            return;
        const float coarsest = coarsestShape * extent;
        const float used = ownTolerance > 0.f ? std::min(ownTolerance, coarsest) : coarsest;
        if (const auto* lathe = std::get_if<LatheShape>(&shape); lathe && lathe->isDrawn && blobOutlineTolerance > 0.f)
        {
            LatheShape finer = *lathe;
            finer.outlineTolerance = blobOutlineTolerance / LargestScale(transform);
            return mesh.Append(BuildShape(finer, color, used), transform);
        }
        mesh.Append(std::visit([&](const auto& kind) { return BuildShape(kind, color, used); }, shape), transform);
    }
};
} // namespace

MeshData MeshRecipe::Build(MeshDetail detail) const
{
    const auto build = [&](Builder builder) {
        for (const MeshPart& part : parts)
            builder.AddPart(part, Mat4(1.f), kWhite);
        return std::move(builder.mesh);
    };
    // A tolerance of 0 asks for a rough draft of every shape, enough to measure the model by.
    const float extent = LargestExtent(build({MeshDetail::Low, 0.f, kDraftCoarsestShape, 0.f, {}}));
    const Figures figures = FiguresOf(detail);
    return build({detail, extent * figures.tolerance, figures.coarsestShape, extent * figures.blobOutline, {}});
}

void MeshRecipe::Transform(const Mat4& transform)
{
    for (MeshPart& part : parts)
        for (Mat4& copy : part.copies)
            copy = transform * copy;
}

} // namespace Engine
