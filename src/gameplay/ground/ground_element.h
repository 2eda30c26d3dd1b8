#pragma once

#include "core/prelude.h"

namespace Engine
{
class MeshRenderer;
}

namespace Vexlo
{

// The kinds of tile that a ground file names. With no rotation, the sea lies at -z of an edge and at -x and -z of a
// corner; each quarter turn takes it clockwise, as seen from above.
namespace TileId
{
inline constexpr std::string_view kFloor = "G";
inline constexpr std::string_view kStraightEdge = "S";
inline constexpr std::string_view kOuterCorner = "C";
inline constexpr std::string_view kInnerCorner = "IC"; // stands in the cell of sea that it touches at one corner
inline constexpr std::string_view kWall = "W";
inline constexpr std::string_view kPond = "H20";
inline constexpr std::string_view kOpenSea = "H2O"; // nothing is built for it
} // namespace TileId

// One tile of a level's ground.
class GroundElement : public Component
{
public:
    std::string Id;

    void HideSelectionInLevelEditor() {}
    // Marks the object and all below it for a level-making tool; the game pays the flags no heed.
    static void SetHideFlagsRecursively(SceneObject& root, int flags);
};

// The flags that `SetHideFlagsRecursively` has given to an object.
struct HideFlags : Component
{
    int flags = 0;
};

class GroundElement_Darkness : public GroundElement
{
public:
    Ref<SceneObject> _cornerATransform;
    Ref<SceneObject> _cornerBTransform;
    Ref<SceneObject> _cornerCTransform;
    Ref<SceneObject> _cornerDTransform;
    Ref<SceneObject> _sideATransform;
    Ref<SceneObject> _sideBTransform;
    Ref<SceneObject> _sideCTransform;
    Ref<SceneObject> _sideDTransform;
    Ref<SceneObject> _cenderTransform;

    void UpdateDarkness() {}
};

class GroundElement_SideEdgeDetailMaterial : public GroundElement
{
public:
    Ref<MeshRenderer> _edgeRenderer;

    void UpdateEdgeTiling() {}
};

class GroundElement_SideEdgeWall : public GroundElement
{
public:
    Ref<SceneObject> _wallTransform;

    void UpdateEdgeWall() {}
};

} // namespace Vexlo
