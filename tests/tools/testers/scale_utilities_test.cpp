/*
 * Checks the two ways of fitting one box to another by comparing their bounds. Both fits act on
 * the same object in turn, so the second also shows that the distortion left by the first is not
 * carried over.
 */
#include "engine/engine_test.h"
#include "engine/mesh/mesh_shapes.h"
#include "engine/render/mesh_renderer.h"
#include "tools/testers/scale_utilities.h"

namespace Vexlo
{
namespace
{

MeshRenderer& AddBox(const Vec3& size, const Vec3& position)
{
    SceneObject& object = Scene::Create("box");
    object.SetPosition(position);
    MeshRenderer& renderer = object.Add<MeshRenderer>();
    renderer.SetMesh(Mesh::Create(BuildShape(BoxShape{.size = size}, kWhite, 0.1f)));
    return renderer;
}

using ScaleUtilitiesTest = EngineTest;

TEST_F(ScaleUtilitiesTest, OneFitTakesTheTargetsShapeAndTheOtherKeepsItsOwn)
{
    ScaleUtilities& tool = Scene::Create("tool").Add<ScaleUtilities>();
    tool.targetObject = AddBox({8.f, 2.f, 4.f}, {1.f, 5.f, 3.f});
    tool.objectToScale = AddBox({2.f, 2.f, 2.f}, {9.f, 9.f, 9.f});
    const Bounds target = tool.targetObject->bounds();

    tool.reductionFactor = 0.5f;
    tool.AdjustObjects();
    // The box takes the target's proportions at half size: 8,2,4 becomes 4,1,2.
    EXPECT_EQ(tool.objectToScale->bounds().size(), target.size() / 2.f);
    EXPECT_EQ(tool.objectToScale->bounds().center(), target.center());

    tool.reductionFactor = 1.f;
    tool.AdjustObjectsPreserveY();
    // The cube stays a cube. The target's depth of 4 limits it, being less than the width of 8,
    // while the height of 2 does not count. It shares the target's lowest y instead of its centre.
    EXPECT_EQ(tool.objectToScale->bounds().size(), Vec3(4.f));
    EXPECT_EQ(tool.objectToScale->bounds().min.y, target.min.y);
}

} // namespace
} // namespace Vexlo
