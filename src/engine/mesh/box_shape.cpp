/*
 * Builds a box that stands on y = 0, centred in x and z, with sharp, chamfered or rounded edges.
 * `BuildShape` settles the rounding first and shrinks the core by it, so the finished box keeps
 * its asked size; then come the six faces and, with a rounding, the twelve edges and eight corners
 * between them. The helpers pay no heed to winding, since `MeshData::AddTriangle` turns triangles
 * by their normals.
 */
#include "engine/mesh/mesh_shapes.h"

#include <algorithm>

namespace Engine
{

namespace
{
// An edge's radius, in tolerances, from which it is worth a chamfer, and from which a true curve.
constexpr float kChamferFrom = 2.5f;
constexpr float kCurveFrom = 12.f;

// A box is a small core with a layer of thickness `rounding` on it. A vertex is a corner of the core,
// given by its signs, and a direction from there.
struct Box
{
    Vec3 core;
    float rounding;
    float height;
    Color color;
    MeshData mesh;

    std::uint32_t Add(const Vec3& corner, const Vec3& direction)
    {
        // `direction` has no negative parts; the corner's signs mirror it into the right octant.
        const Vec3 normal = glm::normalize(direction * corner);
        return mesh.AddVertex(corner * core + normal * rounding + Vec3(0.f, height / 2.f, 0.f), normal, color);
    }
};

Vec3 Axis(int index)
{
    Vec3 axis(0.f);
    axis[index % 3] = 1.f;
    return axis;
}

// The axes follow in a cycle: for axis 1, `second` lies on z and `third` on x.
Vec3 Signs(int axis, float along, float second, float third)
{
    return Axis(axis) * along + Axis(axis + 1) * second + Axis(axis + 2) * third;
}

void AddFace(Box& box, int axis, float sign)
{
    const std::uint32_t first = box.Add(Signs(axis, sign, -1.f, -1.f), Axis(axis));
    box.Add(Signs(axis, sign, 1.f, -1.f), Axis(axis));
    box.Add(Signs(axis, sign, 1.f, 1.f), Axis(axis));
    box.Add(Signs(axis, sign, -1.f, 1.f), Axis(axis));
    box.mesh.AddQuad(first, first + 1, first + 2, first + 3);
}

void AddEdge(Box& box, int axis, const Vec2& signs, int steps)
{
    for (int step = 0; step <= steps; ++step)
    {
        // Two steps give the directions (2, 0), (1, 1) and (0, 2), that is 0, 45 and 90 degrees
        // once normalized.
        const Vec3 direction = Signs(axis, 0.f, static_cast<float>(steps - step), static_cast<float>(step));
        const std::uint32_t first = box.Add(Signs(axis, -1.f, signs.x, signs.y), direction);
        box.Add(Signs(axis, 1.f, signs.x, signs.y), direction);
        if (step > 0)
            box.mesh.AddQuad(first - 2, first - 1, first + 1, first);
    }
}

void AddCorner(Box& box, const Vec3& corner, int steps)
{
    // Splits the octant into steps * steps triangles; the directions along its rim equal those of
    // the edges, so no gap opens.
    const auto add = [&](int x, int y) { return box.Add(corner, Vec3(x, y, steps - x - y)); };
    for (int x = 0; x < steps; ++x)
    {
        for (int y = 0; x + y < steps; ++y)
        {
            const std::uint32_t right = add(x + 1, y);
            const std::uint32_t above = add(x, y + 1);
            box.mesh.AddTriangle(add(x, y), right, above);
            if (x + y + 1 < steps)
                box.mesh.AddTriangle(add(x + 1, y + 1), right, above);
        }
    }
}

void AddRounding(Box& box, int steps)
{
    for (const Vec2& signs : {Vec2(-1.f, -1.f), Vec2(1.f, -1.f), Vec2(-1.f, 1.f), Vec2(1.f, 1.f)})
    {
        for (int axis = 0; axis < 3; ++axis)
            AddEdge(box, axis, signs, steps);
        AddCorner(box, Vec3(signs, -1.f), steps);
        AddCorner(box, Vec3(signs, 1.f), steps);
    }
}
} // namespace

MeshData BuildShape(const BoxShape& shape, const Color& color, float tolerance)
{
    const Vec3 half = shape.size / 2.f;
    // More than half the shortest side would turn the core inside out.
    const float wanted = std::min({shape.rounding, half.x, half.y, half.z});
    // With a tolerance of 0.01, a rounding of 0.02 stays sharp, 0.05 gets one step and 0.15 gets
    // two.
    const float rounding = wanted >= kChamferFrom * tolerance ? wanted : 0.f;

    Box box{half - rounding, rounding, shape.size.y, color, {}};
    for (int axis = 0; axis < 3; ++axis)
    {
        AddFace(box, axis, -1.f);
        AddFace(box, axis, 1.f);
    }
    if (rounding > 0.f)
        AddRounding(box, rounding >= kCurveFrom * tolerance ? 2 : 1);
    return std::move(box.mesh);
}

} // namespace Engine
