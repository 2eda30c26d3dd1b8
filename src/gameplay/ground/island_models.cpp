/*
 * Turns one theme into the meshes and materials that its tiles share. The strips along the shore
 * are made by sweeping a cross-section along a path: the four sections are written once, and the
 * constructor runs them along a straight line and round a corner. In a section the first number is
 * the distance outwards from the edge of the floor, with negative values on land, and the second
 * is the height. Straight parts have length 1 and are stretched by the tile, while corner parts
 * are in world units.
 */
#include "gameplay/ground/island_models.h"

#include "engine/canvas/sprite.h"
#include "engine/mesh/sweep.h"
#include "gameplay/ground/ground_theme.h"
#include "gameplay/ground/island_shape.h"

namespace Vexlo
{
namespace
{

using namespace IslandShape;
using Section = std::vector<SectionPoint>;
using Path = std::vector<SweepStation>;

constexpr float kHalfCell = kCell / 2.f;
constexpr float kFloorOverlap = 1.002f; // neighbours of different sizes would else show sparks of sea between them
constexpr float kLift = 0.012f;         // keeps a flat thing clear of what it lies on
// The lower rim of the border. The cliff begins above it, at height 0, so no gap shows between
// them.
constexpr float kCliffTop = -0.12f;
constexpr float kShoreline = kBorderWidth + 0.05f;
constexpr int kCornerPieces = 14;
constexpr float kBlockRounding = 0.08f;
constexpr float kMeshTolerance = 0.01f;

// Grows from nothing at 0.7 inland to full strength at the border, and ends 0.02 beneath it so
// that no bright line is left.
Section ShadeSection(const Color& shade)
{
    return {
        {-0.7f, kLift, shade.WithAlpha(0.f)}, {-0.25f, kLift, shade.WithAlpha(shade.a * 0.35f)}, {0.02f, kLift, shade}};
}

// A fat rounded kerb that overhangs the cliff a little.
Section BorderSection()
{
    constexpr float kShoulder = 0.2f;
    Section section = ArchSection(0.f, kBorderWidth, kBorderHeight - kShoulder, kWhite, 8);
    // The arch is 0.35 high and starts at 0, so lifting it by the shoulder puts its top at 0.55,
    // which is kBorderHeight.
    for (SectionPoint& point : section)
        point.height += kShoulder;
    // The upright side towards the floor, a little darker at its foot.
    section.insert(section.begin(), {0.f, 0.f, {0.85f, 0.85f, 0.85f}});
    section.push_back({kBorderWidth, kCliffTop + 0.1f, kWhite});
    // The underside turns back by 0.12, to 0.78, and meets the cliff behind it.
    section.push_back({kBorderWidth - 0.12f, kCliffTop, {0.8f, 0.8f, 0.8f}});
    return section;
}

Section CliffSection(const GroundTheme& theme)
{
    // Two points share this height but differ in colour, which gives a sharp line between cliff
    // and foot where a single point would blend them.
    constexpr float kBand = -0.72f;
    const Color underBorder = theme.cliff * Color{0.62f, 0.6f, 0.66f};
    return {{kBorderWidth - 0.14f, 0.f, underBorder},
            {kBorderWidth - 0.11f, -0.4f, theme.cliff},
            {kBorderWidth - 0.08f, kBand, theme.cliff},
            {kBorderWidth - 0.08f, kBand, theme.cliffFoot},
            {kShoreline - 0.03f, kBand - 0.1f, theme.cliffFoot},
            {kShoreline + 0.02f, kSeaLevel, theme.cliffFoot}};
}

// The alpha tells the surf how near the shore is.
Section ShoreSection()
{
    // The strip starts at 0.95, while the cliff reaches out to 0.97 at sea level, so its inner
    // edge is hidden within the cliff. It lies just above the sea to keep the two from flickering.
    constexpr float kHeight = kSeaLevel + kLift;
    constexpr float kShallowsWidth = 2.4f;
    return {{kShoreline, kHeight, kWhite}, {kShoreline + kShallowsWidth, kHeight, kWhite.WithAlpha(0.f)}};
}

// Thinner in the middle, so that water shows through a float.
MeshData PropSurf()
{
    // Twice the lift puts the ring above the shallows, which lie at one lift over the sea.
    constexpr float kFoot = 0.56f;
    constexpr float kReach = 1.7f;
    const Section section{{0.f, 2.f * kLift, kWhite.WithAlpha(0.45f)},
                          {kFoot, 2.f * kLift, kWhite},
                          {kReach, 2.f * kLift, kWhite.WithAlpha(0.f)}};
    // With a radius of 0 all stations stand at the middle and differ only in direction, so the
    // sweep gives a disc.
    return Sweep(section, ArcPath(Vec3{0.f}, 0.f, 0.f, 360.f, 20));
}

// Along the cell's -z side, round the corner, and along its -x side.
Path CornerPath()
{
    // 1.5 - 2 = -0.5, so the arc runs from (-0.5, -2) to (-2, -0.5) in x and z, and a straight
    // stretch of 2.5 is added at each end.
    constexpr float kCenter = kCornerRadius - kHalfCell;
    Path path = ArcPath({kCenter, 0.f, kCenter}, kCornerRadius, 180.f, 270.f, kCornerPieces);
    path.insert(path.begin(), {{kHalfCell, 0.f, -kHalfCell}, -kForward});
    path.push_back({{-kHalfCell, 0.f, kHalfCell}, -kRight});
    return path;
}

// A fan around the first corner. The outline must be convex, and must run clockwise as seen with x
// to the right and z up, as both callers give it. Fewer than three corners give no triangle.
MeshData FlatPolygon(const std::vector<Vec3>& corners)
{
    MeshData mesh;
    for (const Vec3& corner : corners)
        mesh.AddVertex(corner, kUp, kWhite);
    for (uint32_t last = 2; last < corners.size(); ++last)
        mesh.AddTriangle(0, last - 1, last);
    return mesh;
}

MeshData CornerFloor()
{
    // The inland corner comes first and closes the outline that the path leaves open.
    std::vector<Vec3> corners{{kHalfCell, 0.f, kHalfCell}};
    for (const SweepStation& station : CornerPath())
        corners.push_back(station.position);
    // Grows about the middle of the cell, from 2 to 2.004 at its sides.
    for (Vec3& corner : corners)
        corner *= kFloorOverlap;
    return FlatPolygon(corners);
}

// A squat block over the place where two borders cross. A round one had to be far wider to hide their cut ends,
// and stood over what lay in the corner.
MeshData Post(const Color& color)
{
    constexpr float kWidth = kBorderWidth + 0.1f; // narrower leaves the ends of the borders showing at its sides
    constexpr float kTop = kBorderHeight + 0.14f;
    MeshData post;
    // The box stands on height 0, so it is moved down to the rim of the border and reaches from
    // -0.12 to 0.69.
    post.Append(
        BuildShape(BoxShape{.size = {kWidth, kTop - kCliffTop, kWidth}, .rounding = 0.14f}, color, kMeshTolerance),
        glm::translate(Mat4{1.f}, kUp * kCliffTop));
    return post;
}

MeshData Slab(float bottom, float top, const Color& color)
{
    MeshData slab;
    slab.Append(BuildShape(BoxShape{.size = {1.f, top - bottom, 1.f}}, color, kMeshTolerance),
                glm::translate(Mat4{1.f}, kUp * bottom));
    return slab;
}

Model MakeModel(MeshData mesh, const MaterialPtr& material)
{
    return {Mesh::Create(std::move(mesh)), material};
}

// The texture size is in world units: 8 here, as the picture covers two cells. The kerb's covers 4
// and the ripples' 16.
MaterialPtr FloorMaterial(const GroundTheme& theme)
{
    return Material::Create({.shading = Shading::Floor,
                             .stage = DrawStage::Floor,
                             .accent = theme.shadow,
                             .texture = Sprite::Load(theme.floor).ToTexture(),
                             .textureSize = 2.f * kCell});
}

MaterialPtr KerbMaterial(const GroundTheme& theme)
{
    return Material::Create({.shading = Shading::Patterned,
                             .stage = DrawStage::Scenery,
                             .texture = Sprite::Load(theme.border).ToTexture(),
                             .textureSize = kCell});
}

MaterialPtr WaterMaterial(const GroundTheme& theme)
{
    return Material::Create({.shading = Shading::Water,
                             .stage = DrawStage::Water,
                             .color = theme.water,
                             .accent = theme.crests,
                             .texture = Sprite::Load(theme.ripples).ToTexture(),
                             .textureSize = 4.f * kCell});
}

} // namespace

MeshData UnitSquare()
{
    // Slightly more than half, so neighbouring tiles overlap by a hair.
    constexpr float kHalf = kFloorOverlap / 2.f;
    return FlatPolygon({{-kHalf, 0.f, -kHalf}, {-kHalf, 0.f, kHalf}, {kHalf, 0.f, kHalf}, {kHalf, 0.f, -kHalf}});
}

IslandModels::IslandModels(const GroundTheme& theme)
{
    const MaterialPtr ground = FloorMaterial(theme);
    const MaterialPtr kerb = KerbMaterial(theme);
    const MaterialPtr solid = Material::Create({.stage = DrawStage::Scenery});
    const MaterialPtr shade =
        Material::Create({.shading = Shading::Unlit, .stage = DrawStage::Floor, .transparent = true});
    // One material for the shallows and for the rings round props, so both fade from the same
    // colour into the water.
    const MaterialPtr surf = Material::Create({.shading = Shading::Surf,
                                               .blend = Blend::Lighter,
                                               .stage = DrawStage::Water,
                                               .transparent = true,
                                               .color = theme.water,
                                               .accent = theme.shallows});
    // Set before the pond, which takes its own reference to it.
    water = WaterMaterial(theme);

    const auto edgeAlong = [&](const Path& path) -> Edge {
        // The order must match the fields of Edge: shade, border, cliff, shore.
        return {MakeModel(Sweep(ShadeSection(theme.edgeShade), path), shade),
                MakeModel(Sweep(BorderSection(), path), kerb), MakeModel(Sweep(CliffSection(theme), path), solid),
                MakeModel(Sweep(ShoreSection(), path), surf)};
    };
    straight = edgeAlong({{-kForward / 2.f, kRight}, {kForward / 2.f, kRight}});
    corner = edgeAlong(CornerPath());

    floor = MakeModel(UnitSquare(), ground);
    cornerFloor = MakeModel(CornerFloor(), ground);
    // Shares the floor's mesh and differs only in material.
    pond = {floor.mesh, water};
    block = MakeModel(BuildShape(BoxShape{.rounding = kBlockRounding}, kWhite, kMeshTolerance), kerb);
    // From -2.4 to just under the floor, which lies on top of it as a mesh of its own.
    plate = MakeModel(Slab(2.f * kSeaLevel, -kLift, theme.cliff), Material::Create({.stage = DrawStage::Floor}));
    post = MakeModel(Post(theme.post), solid);
    propSurf = MakeModel(PropSurf(), surf);
    // Their order counts: ShoreProps picks by index, so moving a recipe changes what stands where
    // on an island.
    for (const MeshRecipe& recipe : theme.props)
        props.push_back(MakeModel(recipe.Build(MeshDetail::Medium), solid));
}

} // namespace Vexlo
