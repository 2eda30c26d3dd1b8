#pragma once

#include "core/registry/base_behaviour.h"

namespace Engine
{
class MeshRenderer;
}

namespace Vexlo
{

// An editor tool that fits one mesh to the size of another.
class ScaleUtilities : public _BaseBehaviour
{
public:
    bool isAutoScale = false;
    // The share of the target's size that the object gets.
    float reductionFactor = 1.f;
    Ref<MeshRenderer> targetObject;
    Ref<MeshRenderer> objectToScale;

    // Takes the target's proportions and centre.
    void AdjustObjects() const { AdjustObjects(objectToScale, targetObject); }
    void AdjustObjects(const Ref<MeshRenderer>& obj, const Ref<MeshRenderer>& target) const;
    // Keeps its proportions, fits the target's footprint and stands where the target does.
    void AdjustObjectsPreserveY() const { AdjustObjectsPreserveY(objectToScale, targetObject); }
    void AdjustObjectsPreserveY(const Ref<MeshRenderer>& obj, const Ref<MeshRenderer>& target) const;

    // Gives the object the convex hull of its mesh as its collider.
    void AddMeshCollider() const;
};

} // namespace Vexlo
