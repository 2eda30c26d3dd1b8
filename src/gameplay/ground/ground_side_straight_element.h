#pragma once

#include "gameplay/ground/ground_element.h"

namespace Vexlo
{

// A straight piece of border: two caps that keep their length however the tile is stretched, and a tube between.
// The tile runs along its own x axis, and the parts along their z axes.
class GroundSideStraightElement : public GroundElement_SideEdgeDetailMaterial
{
public:
    static constexpr float DEFAULT_SCALE = 4.f;

    Ref<SceneObject> leftParent;
    Ref<SceneObject> rightParent;
    Ref<SceneObject> leftTube;
    Ref<SceneObject> middleTube;
    Ref<SceneObject> rightTube;
    float totalLength = 1.f; // of the tile at a scale of 1

    // Once, when the tile has its place and its scale.
    void AdjustScalesAndPositions();

    // In the world, along the tile; 0 for a tube that shows nothing.
    float LeftTubeLength() const;
    float RightTubeLength() const;
    float MiddleTubeLength() const;
    float LossyScale() const { return object().lossyScale().x; }

    // Aids for making a tile.
    void SetupLeftRight();
    void SetupLength();
    void DebugBounds() const;

private:
    Routine IEAdjustScalesAndPositions();
    void StretchMiddleTo(float length);
    float LengthAlongTile(const MeshRenderer* renderer) const;
};

} // namespace Vexlo
