#include "engine/physics/simulation/contact_patch.h"

#include <algorithm>

namespace Engine::Simulation
{
namespace
{
constexpr float kFaceAlignment = 0.998f; // cosine: a normal within 3.6 degrees of a face's counts as that face's
constexpr float kSamePoint = 0.005f;     // units

// An outline with room for a face and the corners that clipping adds to it.
struct Outline
{
    std::array<Vec3, 64> corners;
    size_t count = 0;

    void Add(Vec3 corner)
    {
        if (count < corners.size())
            corners[count++] = corner;
    }
};

struct Facing
{
    size_t face = 0;
    float alignment = -1.f;
};

Facing FaceTowards(PlacedConvex piece, Vec3 direction)
{
    const Vec3 local = glm::conjugate(piece.pose.rotation) * direction;
    Facing best;
    for (size_t face = 0; face < piece.shape.faceNormals.size(); ++face)
        if (const float alignment = glm::dot(piece.shape.faceNormals[face], local); alignment > best.alignment)
            best = {face, alignment};
    return best;
}

// A face of `piece` (the whole axis of a capsule) in the frame of `viewer`.
Outline OutlineSeenFrom(const Pose& viewer, PlacedConvex piece, size_t face)
{
    const Pose relative{viewer.ToLocal(piece.pose.position), glm::conjugate(viewer.rotation) * piece.pose.rotation};
    Outline outline;
    if (piece.shape.topology)
        for (const int index : piece.shape.topology->faces[face])
            outline.Add(relative.ToWorld(piece.shape.core[index]));
    else
        for (const Vec3& end : piece.shape.core)
            outline.Add(relative.ToWorld(end));
    return outline;
}

void ClipToPlane(const Outline& outline, Vec3 origin, Vec3 inward, Outline& kept)
{
    kept.count = 0;
    for (size_t i = 0; i < outline.count; ++i)
    {
        const Vec3 from = outline.corners[i];
        const Vec3 to = outline.corners[i + 1 == outline.count ? 0 : i + 1];
        const float fromInside = glm::dot(from - origin, inward);
        const float toInside = glm::dot(to - origin, inward);
        if (fromInside >= 0.f)
            kept.Add(from);
        if ((fromInside >= 0.f) != (toInside >= 0.f))
            kept.Add(glm::mix(from, to, fromInside / (fromInside - toInside)));
    }
}

void ClipToFace(Outline& outline, const Convex& shape, size_t face)
{
    const std::vector<int>& indices = shape.topology->faces[face];
    const auto corner = [&](size_t i) { return shape.core[indices[i % indices.size()]]; };
    const Vec3 inside = (corner(0) + corner(indices.size() / 3) + corner(2 * indices.size() / 3)) / 3.f;

    Outline kept;
    for (size_t i = 0; i < indices.size(); ++i)
    {
        const Vec3 across = glm::cross(shape.faceNormals[face], corner(i + 1) - corner(i));
        ClipToPlane(outline, corner(i), glm::dot(across, inside - corner(i)) < 0.f ? -across : across, kept);
        outline.count = kept.count;
        std::copy_n(kept.corners.begin(), kept.count, outline.corners.begin());
    }
}

// The part of `guest` that lies over a face of `host`. With `hostIsFirst` the points are turned round, as a contact
// always belongs to the second piece.
ContactPatch PatchOnFace(PlacedConvex host, size_t hostFace, PlacedConvex guest, size_t guestFace, bool hostIsFirst,
                         float reach)
{
    Outline outline = OutlineSeenFrom(host.pose, guest, guestFace);
    ClipToFace(outline, host.shape, hostFace);

    const Vec3 localNormal = host.shape.faceNormals[hostFace];
    const Vec3 onFace = host.shape.core[host.shape.topology->faces[hostFace].front()];
    const Vec3 normal = host.pose.rotation * localNormal;
    ContactPatch patch;
    for (const Vec3& corner : std::span(outline.corners).first(outline.count))
    {
        const float distance = glm::dot(corner - onFace, localNormal) - host.shape.radius - guest.shape.radius;
        if (distance > reach)
            continue;
        const Vec3 onGuest = host.pose.ToWorld(corner) - normal * guest.shape.radius;
        patch.Add(hostIsFirst ? Proximity{onGuest, -normal, distance}
                              : Proximity{onGuest - normal * distance, normal, distance});
    }
    return patch;
}

bool ReachesAsDeep(const ContactPatch& patch, const Proximity& nearest)
{
    constexpr float kTolerance = 0.01f;
    return std::ranges::any_of(patch.points(),
                               [&](const Proximity& point) { return point.distance < nearest.distance + kTolerance; });
}
} // namespace

void ContactPatch::Add(const Proximity& point)
{
    if (m_Count == kCapacity)
        Thin();
    const auto isSame = [&](const Proximity& known) {
        const Vec3 apart = known.point - point.point;
        return glm::dot(apart, apart) < kSamePoint * kSamePoint;
    };
    if (std::ranges::none_of(points(), isSame))
        m_Points[m_Count++] = point;
}

// Keeps the deepest point, the one farthest from it, and the two that span the most on either side of those.
void ContactPatch::Thin()
{
    if (m_Count <= kKept)
        return;

    const auto keep = [&](size_t slot, auto score) {
        std::swap(m_Points[slot],
                  *std::ranges::max_element(std::span(m_Points).subspan(slot, m_Count - slot), {}, score));
    };
    // Among equally deep points the slant picks the same one at every step, so their impulses can be reused.
    const Vec3 slant(0.017f, 0.003f, 0.011f);
    keep(0, [&](const Proximity& p) { return glm::dot(p.point, slant) - p.distance; });
    const Proximity first = m_Points[0];
    keep(1, [&](const Proximity& p) { return glm::distance(p.point, first.point); });
    const Vec3 side = glm::cross(first.normal, m_Points[1].point - first.point) + slant * 0.1f;
    keep(2, [&](const Proximity& p) { return glm::dot(p.point - first.point, side); });
    keep(3, [&](const Proximity& p) { return -glm::dot(p.point - first.point, side); });
    m_Count = kKept;
}

ContactPatch FindContactPatch(PlacedConvex a, PlacedConvex b, const Proximity& nearest, float reach)
{
    // Of two faces that are equally good the second piece's is taken, so that the choice does not flicker.
    constexpr float kPreference = 0.0005f;
    const Facing onA = FaceTowards(a, -nearest.normal);
    const Facing onB = FaceTowards(b, nearest.normal);

    ContactPatch patch;
    if (onB.alignment > kFaceAlignment && onB.alignment + kPreference >= onA.alignment)
        patch = PatchOnFace(b, onB.face, a, onA.face, false, reach);
    else if (onA.alignment > kFaceAlignment)
        patch = PatchOnFace(a, onA.face, b, onB.face, true, reach);

    if (!ReachesAsDeep(patch, nearest))
        patch.Add(nearest);
    patch.Thin();
    return patch;
}
} // namespace Engine::Simulation
