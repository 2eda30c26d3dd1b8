/*
 * Builds convex polyhedra from loose points. HullOf runs the hull computer, snaps each hull vertex
 * to the nearest given point, gathers whole faces and then reads the edges off their outlines, so
 * each stage needs the one before. The unit box and prism take the same path from generated
 * corners; each is built on first use and then shared.
 */
#include "engine/physics/simulation/polyhedron.h"

#include "engine/physics/simulation/bullet_math.h"

#include <LinearMath/btConvexHullComputer.h>

#include <algorithm>
#include <stdexcept>

namespace Engine::Simulation
{
namespace
{
constexpr int kPrismSides = 12;
constexpr float kFlatTolerance = 0.002f; // of the hull's size: vertices this near a face's plane belong to the face

struct Plane
{
    Vec3 normal;
    Vec3 point;
};

// Adds up the cross products of a triangle fan round the face's first vertex, so large triangles
// decide the normal and slivers hardly tilt it. A face without area has no direction to normalize
// and is left out.
std::vector<Plane> FacePlanes(const btConvexHullComputer& hull)
{
    std::vector<Plane> planes;
    for (int face = 0; face < hull.faces.size(); ++face)
    {
        const btConvexHullComputer::Edge* first = &hull.edges[hull.faces[face]];
        const Vec3 origin = FromBullet(hull.vertices[first->getSourceVertex()]);
        Vec3 area(0.f);
        for (auto* edge = first->getNextEdgeOfFace(); edge != first; edge = edge->getNextEdgeOfFace())
            area += glm::cross(FromBullet(hull.vertices[edge->getSourceVertex()]) - origin,
                               FromBullet(hull.vertices[edge->getTargetVertex()]) - origin);
        if (glm::length(area) > 0.f)
            planes.push_back({glm::normalize(area), origin});
    }
    return planes;
}

std::vector<int> VerticesOn(const Plane& plane, const std::vector<Vec3>& vertices, float tolerance)
{
    std::vector<int> found;
    for (int i = 0; i < std::ssize(vertices); ++i)
        if (std::abs(glm::dot(vertices[i] - plane.point, plane.normal)) <= tolerance)
            found.push_back(i);
    return found;
}

void SortAround(std::vector<int>& face, const std::vector<Vec3>& vertices, Vec3 normal)
{
    Vec3 center(0.f);
    for (const int index : face)
        center += vertices[index] / static_cast<float>(face.size());
    // v is u turned a quarter about the unit normal, so both are equally long and the angles come
    // out undistorted, counter-clockwise as seen from the normal's tip.
    const Vec3 u = vertices[face.front()] - center;
    const Vec3 v = glm::cross(normal, u);
    std::ranges::sort(face, {}, [&](int index) {
        const Vec3 offset = vertices[index] - center;
        return std::atan2(glm::dot(offset, v), glm::dot(offset, u));
    });
}

// The hull computer splits a face whose vertices are not exactly level. Stacking needs it whole.
void AddWholeFaces(Polyhedron& polyhedron, const std::vector<Plane>& planes)
{
    // The farthest distance from the first vertex. For the unit box that is about 1.73, so
    // vertices up to 0.0035 off a plane still belong to it.
    float size = 0.f;
    for (const Vec3& vertex : polyhedron.vertices)
        size = std::max(size, glm::distance(vertex, polyhedron.vertices.front()));

    for (const Plane& plane : planes)
    {
        std::vector<int> face = VerticesOn(plane, polyhedron.vertices, size * kFlatTolerance);
        const auto holdsFace = [&](const std::vector<int>& known) {
            return std::ranges::all_of(face, [&](int index) { return std::ranges::count(known, index) > 0; });
        };
        // A square split into two triangles gives two nearly equal planes. The first gathers all
        // four corners; the second finds the same four and is skipped here.
        if (face.size() < 3 || std::ranges::any_of(polyhedron.faces, holdsFace))
            continue;
        SortAround(face, polyhedron.vertices, plane.normal);
        polyhedron.faces.push_back(std::move(face));
    }
}

void AddEdges(Polyhedron& polyhedron)
{
    for (const std::vector<int>& face : polyhedron.faces)
    {
        for (size_t i = 0; i < face.size(); ++i)
        {
            // Neighbouring faces share an edge, perhaps as 2 to 7 and 7 to 2. With the smaller
            // index first both read {2, 7}, so it is stored once.
            const auto [from, to] = std::minmax(face[i], face[(i + 1) % face.size()]);
            const auto isSame = [&](const Polyhedron::Edge& edge) { return edge.from == from && edge.to == to; };
            if (std::ranges::none_of(polyhedron.edges, isSame))
                polyhedron.edges.push_back({from, to});
        }
    }
}

// A prism of height 1 whose outline has a corner at the given angle.
std::shared_ptr<const Polyhedron> Prism(int sides, float radius, float firstAngle)
{
    std::vector<Vec3> points;
    for (int i = 0; i < sides; ++i)
    {
        const float angle = firstAngle + 2 * kPi * static_cast<float>(i) / static_cast<float>(sides);
        for (const float y : {-0.5f, 0.5f})
            points.emplace_back(radius * std::cos(angle), y, radius * std::sin(angle));
    }
    return Polyhedron::HullOf(points);
}

// The hull computer rounds its vertices to a grid; the given points are exact.
Vec3 Nearest(std::span<const Vec3> points, Vec3 rounded)
{
    return *std::ranges::min_element(points, {}, [&](Vec3 point) { return glm::distance(point, rounded); });
}
} // namespace

std::shared_ptr<const Polyhedron> Polyhedron::HullOf(std::span<const Vec3> points)
{
    constexpr size_t kFewestFaces = 4;
    btConvexHullComputer hull;
    // An empty span has no first point to take the address of. It yields no faces and so ends in
    // the exception below.
    if (!points.empty())
        hull.compute(&points.front().x, sizeof(Vec3), static_cast<int>(points.size()), 0.f, 0.f);

    Polyhedron polyhedron;
    for (int i = 0; i < hull.vertices.size(); ++i)
        polyhedron.vertices.push_back(Nearest(points, FromBullet(hull.vertices[i])));
    AddWholeFaces(polyhedron, FacePlanes(hull));
    // No solid has fewer faces than a tetrahedron. Points in one plane leave one face at most,
    // since it holds every vertex and the rest count as repeats.
    if (polyhedron.faces.size() < kFewestFaces)
        throw std::invalid_argument("The points of a convex shape enclose no volume");
    AddEdges(polyhedron);
    return std::make_shared<const Polyhedron>(std::move(polyhedron));
}

std::shared_ptr<const Polyhedron> Polyhedron::UnitBox()
{
    // The first corner lies at 45 degrees, where 0.707 * 0.707 = 0.5 puts it at x = z = 0.5.
    static const auto box = Prism(4, std::numbers::sqrt2_v<float> / 2, kPi / 4);
    return box;
}

std::shared_ptr<const Polyhedron> Polyhedron::UnitPrism()
{
    static const auto prism = Prism(kPrismSides, 0.5f, 0.f);
    return prism;
}
} // namespace Engine::Simulation
