/*
 * Fits the border of a stretched tile to its length, so that the caps keep their size and the
 * middle tube takes up the rest. AdjustScalesAndPositions starts a routine that first undoes the
 * stretch of the caps, then works out what is left for the middle, and scales the middle to that
 * in two passes a frame apart. Lengths are read from the world bounds of the renderers, so the
 * order of the steps matters.
 */
#include "gameplay/ground/ground_side_straight_element.h"

#include "engine/render/mesh_renderer.h"

namespace Vexlo
{
namespace
{

void ScaleLength(SceneObject& part, float factor)
{
    // A tube of length 0 would give an infinite factor or NaN; the scale is then left alone.
    if (std::isfinite(factor))
        part.SetLocalScale(part.localScale() * Vec3{1.f, 1.f, factor});
}

// Gives the part the length it has in a tile of the default scale.
void UndoStretch(SceneObject& part)
{
    // Dividing out the part's own scale and its parent's leaves the stretch from further up. On a
    // tile scaled to 8 that is 8, so the factor is 4 / 8 and a cap of 0.125 becomes 0.0625, again
    // 0.5 in the world. A second call would halve it again.
    const float stretch = part.lossyScale().z / part.parent()->localScale().z / part.localScale().z;
    ScaleLength(part, GroundSideStraightElement::DEFAULT_SCALE / stretch);
}

void SetWorldX(SceneObject& object, float x)
{
    const Vec3 position = object.position();
    object.SetPosition({x, position.y, position.z});
}

} // namespace

void GroundSideStraightElement::AdjustScalesAndPositions()
{
    StartRoutine(IEAdjustScalesAndPositions());
}

Routine GroundSideStraightElement::IEAdjustScalesAndPositions()
{
    UndoStretch(*leftParent);
    UndoStretch(*rightParent);
    // Measured after the caps have their final size. With a scale of 8 and caps of 0.5, the middle
    // gets 8 - 1 = 7.
    const float middleLength = totalLength * LossyScale() - (LeftTubeLength() + RightTubeLength());
    UndoStretch(*middleTube);
    // Now as well as once things have settled, or the level's first picture would have gaps in its border.
    StretchMiddleTo(middleLength);
    co_await NextFrame();
    StretchMiddleTo(middleLength);
}

void GroundSideStraightElement::StretchMiddleTo(float length)
{
    // Relative to the length it has now, so a repeated call with the same target changes nothing
    // once the bounds are up to date.
    ScaleLength(*middleTube, length / MiddleTubeLength());
}

float GroundSideStraightElement::LengthAlongTile(const MeshRenderer* renderer) const
{
    if (!renderer)
        return 0.f;
    // Bounds follow the world's axes, so this holds for quarter turns: at 0 and 180 degrees the
    // tile runs along x, otherwise along z.
    const float heading = object().eulerAngles().y;
    const Vec3 size = renderer->bounds().size();
    return heading == 0.f || Approximately(heading, 180.f) ? size.x : size.z;
}

float GroundSideStraightElement::LeftTubeLength() const
{
    return LengthAlongTile(leftTube->Get<MeshRenderer>());
}

float GroundSideStraightElement::RightTubeLength() const
{
    return LengthAlongTile(rightTube->Get<MeshRenderer>());
}

float GroundSideStraightElement::MiddleTubeLength() const
{
    return LengthAlongTile(middleTube->GetInChildren<MeshRenderer>());
}

// Works along the world's x, and so expects a tile that isn't turned.
void GroundSideStraightElement::SetupLeftRight()
{
    if (const auto* left = leftTube->Get<MeshRenderer>())
        SetWorldX(*leftParent, left->bounds().min.x);
    if (const auto* right = rightTube->Get<MeshRenderer>())
        SetWorldX(*rightParent, right->bounds().max.x);
}

// Reads x whatever the heading, and LossyScale is multiplied in later, so measure an unturned tile
// at a scale of 1.
void GroundSideStraightElement::SetupLength()
{
    totalLength = 0.f;
    for (const Ref<SceneObject>& part : {leftParent, middleTube, rightParent})
        if (const auto* renderer = part->GetInChildren<MeshRenderer>())
            totalLength += renderer->bounds().size().x;
}

void GroundSideStraightElement::DebugBounds() const
{
    Log::Error("Left: {}", LeftTubeLength());
    Log::Error("Middle: {}", MiddleTubeLength());
    Log::Error("Right: {}", RightTubeLength());
    Log::Error("Total: {}", totalLength * LossyScale());
    Log::Error("Current Total: {} {} {}", MiddleTubeLength(), LeftTubeLength(), RightTubeLength());
}

} // namespace Vexlo
