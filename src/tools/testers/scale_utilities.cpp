/*
 * Fits one mesh object to another by comparing their bounds. Both adjustments first reset the
 * object's local position and scale, measure the ratio of sizes, scale by it and only then move
 * the object, using bounds read again after the scaling.
 */
#include "tools/testers/scale_utilities.h"

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"

namespace Vexlo
{
namespace
{

// Keeps a flat mesh from being scaled without end.
constexpr float kThinnest = 1e-6f;

// Puts the object back to its own size, and gives the target's size as a multiple of that.
std::optional<Vec3> ResetAndCompare(const Ref<MeshRenderer>& obj, const Ref<MeshRenderer>& target)
{
    if (!obj || !target)
    {
        Log::Warning("One of the objects is missing.");
        return std::nullopt;
    }
    // The reset comes before the measuring, so that running the tool again does not build on the
    // earlier scale.
    obj->object().SetLocalPosition(Vec3(0.f));
    obj->object().SetLocalScale(1.f);
    return target->bounds().size() / glm::max(obj->bounds().size(), kThinnest);
}

} // namespace

void ScaleUtilities::AdjustObjects(const Ref<MeshRenderer>& obj, const Ref<MeshRenderer>& target) const
{
    const std::optional<Vec3> ratio = ResetAndCompare(obj, target);
    if (!ratio)
        return;
    SceneObject& scaled = obj->object();
    // Each axis has its own ratio: a target of 4, 2, 6 and an object of 2, 2, 2 give a scale of 2,
    // 1, 3 before the reduction.
    scaled.SetLocalScale(*ratio * reductionFactor);
    scaled.SetPosition(scaled.position() + target->bounds().center() - obj->bounds().center());
}

void ScaleUtilities::AdjustObjectsPreserveY(const Ref<MeshRenderer>& obj, const Ref<MeshRenderer>& target) const
{
    const std::optional<Vec3> ratio = ResetAndCompare(obj, target);
    if (!ratio)
        return;
    SceneObject& scaled = obj->object();
    // The smaller ratio keeps the object within the target on both axes: 2 and 3 give 2. Height
    // plays no part.
    scaled.SetLocalScale(std::min(ratio->x, ratio->z) * reductionFactor);
    Vec3 position = target->object().position();
    // Lines up the two undersides: an object whose lowest point is at 1 moves down by 1 for a
    // target resting at 0.
    position.y = scaled.position().y + target->bounds().min.y - obj->bounds().min.y;
    scaled.SetPosition(position);
}

void ScaleUtilities::AddMeshCollider() const
{
    if (!objectToScale || !objectToScale->mesh())
        return Log::Warning("One of the objects is missing.");
    std::vector<Vec3> points;
    const Mesh::LevelPtr finest = objectToScale->mesh()->Level(0);
    for (const auto& vertex : finest->vertices)
        points.push_back(vertex.position);
    objectToScale->object().GetOrAdd<Collider>().SetShape(CollisionShape::Convex(points));
}

} // namespace Vexlo
