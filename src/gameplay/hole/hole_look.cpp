/*
 * Builds the visible hole: a wall that darkens downwards, a ring with a white trim, and a faint
 * shade on the ground. The meshes are cross sections of radius, height and colour, swept round the
 * axis. BuildHoleLook also adds the opening in the ground that the wall is seen through, and the
 * draw stages tie the parts to it.
 */
#include "gameplay/hole/hole_look.h"

#include "engine/mesh/sweep.h"
#include "engine/render/ground_opening.h"
#include "engine/render/mesh_renderer.h"

namespace Vexlo
{
namespace
{

// All lengths are shares of the hole's diameter.
constexpr float kRadius = 0.5f;
constexpr float kWallRadius = 0.505f; // a little behind the ring, so that no gap shows between them
constexpr float kDepth = 2.5f;
constexpr float kDarkDepth = 1.3f;
constexpr float kRingInner = 0.49f;
constexpr float kRingOuter = 0.59f;
constexpr float kTrimOuter = kHoleTrimOuter;
constexpr float kShadeOuter = 0.7f;
constexpr int kSides = 56;

constexpr Color kRing = Color::Hex(0x2aa4ff);
constexpr Color kLip = Color::Hex(0x1563d6);
constexpr Color kWall = Color::Hex(0x28306b);
constexpr Color kDeepWall = Color::Hex(0x0d0f2b);
constexpr Color kShade = Color::Hex(0x10264d);

MeshData Round(const std::vector<SectionPoint>& section)
{
    return Sweep(section, ArcPath(Vec3{0.f}, 0.f, 0.f, 360.f, kSides));
}

MeshData Wall()
{
    // The section goes from the middle of the floor outwards and then up. Two points share the
    // height -0.08 so that the colour changes there in a hard edge instead of a blend.
    return Round({{0.f, -kDepth, kBlack},
                  {kWallRadius, -kDepth, kBlack},
                  {kWallRadius, -kDarkDepth, kBlack},
                  {kWallRadius, -0.5f, kDeepWall},
                  {kWallRadius, -0.08f, kWall},
                  {kWallRadius, -0.08f, kLip * Color{0.7f, 0.7f, 0.8f}},
                  {kWallRadius, 0.f, kLip}});
}

MeshData Ring()
{
    MeshData ring = Round(ArchSection(kRingInner, kRingOuter, 0.036f, kRing, 6));
    // Starts 0.02 inside the ring's outer edge, so the two overlap without a gap.
    ring.Append(Round(ArchSection(kRingOuter - 0.02f, kTrimOuter, 0.018f, kWhite, 4)));
    return ring;
}

// Seats the ring on the ground.
MeshData Shade()
{
    // Just above the ground, or the two surfaces would flicker through each other.
    constexpr float kLift = 0.008f;
    return Round({{kRingOuter, kLift, kShade.WithAlpha(0.34f)},
                  {kTrimOuter + 0.025f, kLift, kShade.WithAlpha(0.1f)},
                  {kShadeOuter, kLift, kShade.WithAlpha(0.f)}});
}

void AddPart(SceneObject& parent, std::string name, MeshData mesh, Material material)
{
    AddScenery(parent, std::move(name), {Mesh::Create(std::move(mesh)), Material::Create(std::move(material))});
}

} // namespace

void BuildHoleLook(SceneObject& holeGraphics)
{
    auto& opening = holeGraphics.Add<GroundOpening>();
    opening.radius = kRadius;
    // The same radius at which the shade has faded to nothing.
    opening.surroundRadius = kShadeOuter;
    opening.darkDepth = kDarkDepth;

    AddPart(holeGraphics, "wall", Wall(), {.shading = Shading::Unlit, .stage = DrawStage::InsideOpening});
    AddPart(holeGraphics, "ring", Ring(), {.stage = DrawStage::AroundOpening});
    AddPart(holeGraphics, "shade", Shade(),
            {.shading = Shading::Unlit, .stage = DrawStage::AroundOpening, .transparent = true});
}

} // namespace Vexlo
