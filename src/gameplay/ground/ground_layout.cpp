#include "gameplay/ground/ground_layout.h"

#include "engine/mesh/sweep.h"
#include "engine/physics/collider.h"
#include "engine/scene/layers.h"
#include "gameplay/ground/ground_extend.h"
#include "gameplay/ground/ground_side_straight_element.h"
#include "gameplay/ground/island_models.h"
#include "gameplay/ground/island_shape.h"
#include "gameplay/ground/shore_props.h"
#include "gameplay/ground/water_plane.h"

namespace Vexlo
{
namespace
{

using namespace IslandShape;

constexpr float kSeaSize = 1200.f;
// In world units: on a tile of one cell this is 0.5 / 4 = 0.125 of its length.
constexpr float kCapLength = 0.5f;
constexpr int kCornerWallPieces = 3;

// From below the floor to above everything, over a rectangle given in x and z.
CollisionShape Wall(const Vec2& size, const Vec2& center)
{
    // 32 high about a middle at 14, so it reaches from -2 to 30.
    return CollisionShape::Box({size.x, kWallTop + kFloorThickness, size.y},
                               {center.x, (kWallTop - kFloorThickness) / 2.f, center.y});
}

// In the units of a tile. It ends with the cell: the neighbours' walls take over there.
CollisionShape CornerWall()
{
    // With a cell of 4 the radius is 0.375 and the thickness 0.5. The straight walls then have
    // their middle at -0.75 and their inner face at -0.5, on the side of the cell.
    constexpr float kRadius = kCornerRadius / kCell;
    constexpr float kThickness = kWallThickness / kCell;
    constexpr float kAcross = -0.5f - kThickness / 2.f;
    std::vector pieces{Wall({1.f, kThickness}, {0.f, kAcross}), Wall({kThickness, 1.f}, {kAcross, 0.f})};

    // The middle of the arc is at -0.125 in x and z, so that the curve meets both sides of the
    // cell.
    const auto arc = ArcPath(Vec3{1.f, 0.f, 1.f} * (kRadius - 0.5f), kRadius, 180.f, 270.f, kCornerWallPieces);
    // Two neighbouring stations make one block of eight corners: two ends, an inner and an outer
    // face, a bottom and a top. Counting from 1 keeps the look back at i - 1 in range.
    for (size_t i = 1; i < arc.size(); ++i)
    {
        std::vector<Vec3> corners;
        for (const SweepStation& end : {arc[i - 1], arc[i]})
            for (const float outward : {0.f, kThickness})
                for (const float height : {-kFloorThickness, kWallTop})
                    corners.push_back(end.position + end.outward * outward + kUp * height);
        pieces.push_back(CollisionShape::Convex(corners));
    }
    // Together the pieces are hollow on the inside, which a single convex shape can't be, so they
    // stay apart in a compound.
    return CollisionShape::Compound(pieces);
}

// Tiles share their shapes, and with them the geometry at each scale.
struct TileShapes
{
    CollisionShape floor = CollisionShape::Box({1.f, kFloorThickness, 1.f}, -kUp* kFloorThickness / 2.f);
    CollisionShape block = Wall({1.f, 1.f}, {0.f, 0.f});
    // Its middle is at -0.75, as in the straight parts of CornerWall, so the inner faces line up
    // from tile to tile.
    CollisionShape straightWall = Wall({1.f, kWallThickness / kCell}, {0.f, -0.5f - kWallThickness / kCell / 2.f});
    CollisionShape cornerWall = CornerWall();
};

// The layer is set on the object that holds the shape, so a tile with both floor and wall needs a
// child for each.
void AddCollider(SceneObject& object, const CollisionShape& shape, std::string_view layer)
{
    object.SetLayer(Layers::Named(layer));
    object.Add<Collider>(shape);
}

// Picture and collider sit on one object, which is returned so that an inner corner can move both
// together.
SceneObject& AddFloor(SceneObject& tile, const IslandModels& models, const TileShapes& shapes)
{
    SceneObject& floor = AddScenery(tile, "floor", models.floor);
    AddCollider(floor, shapes.floor, "Ground");
    return floor;
}

// A child in which lengths are world units again, for a tile that is one cell in size.
SceneObject& AddWorldScale(SceneObject& tile)
{
    SceneObject& child = tile.CreateChild("look");
    // At a tile scale of 4 this gives 4 * 1/4 = 1. Heights are in world units already, so y stays
    // as it is.
    child.SetLocalScale({1.f / kCell, 1.f, 1.f / kCell});
    return child;
}

// The border is left to the caller: a straight edge splits it into three tubes, while an outer
// corner adds it whole.
void AddAllButBorder(SceneObject& parent, const IslandModels::Edge& edge)
{
    AddScenery(parent, "shade", edge.shade);
    AddScenery(parent, "cliff", edge.cliff);
    AddScenery(parent, "shore", edge.shore);
}

// `end` is -1 for the left cap and 1 for the right. Gives the tube; its parent is the cap's pivot.
SceneObject& AddCap(SceneObject& edge, const std::string& side, float end, const Model& border)
{
    SceneObject& pivot = edge.CreateChild(side + "Parent");
    // The pivot stands at the outer end of the edge and the tube reaches inwards from it, so a
    // change of the pivot's z scale leaves that end in place. On the left the tube runs from 0 to
    // 1 within the pivot, which a scale of 0.125 turns into -0.5 to -0.375 of the edge.
    pivot.SetLocalPosition(kForward * end / 2.f);
    pivot.SetLocalScale({1.f, 1.f, kCapLength / kCell});
    SceneObject& tube = AddScenery(pivot, side + "Tube", border);
    tube.SetLocalPosition(-kForward * end / 2.f);
    return tube;
}

// Caps and middle share the edge as 0.125 + 0.75 + 0.125 = 1, which fits a tile of one cell. For
// other lengths the element scales the parts anew through the references set here.
void AddTubes(GroundSideStraightElement& element, SceneObject& edge, const Model& border)
{
    element.leftTube = AddCap(edge, "left", -1.f, border);
    element.rightTube = AddCap(edge, "right", 1.f, border);
    element.leftParent = element.leftTube->parent();
    element.rightParent = element.rightTube->parent();
    element.middleTube = AddScenery(edge, "middleTube", border);
    element.middleTube->SetLocalScale({1.f, 1.f, 1.f - 2.f * kCapLength / kCell});
    element._edgeRenderer = element.middleTube->Get<MeshRenderer>();
}

void BuildFloor(SceneObject& tile, const IslandModels& models, const TileShapes& shapes)
{
    AddFloor(tile, models, shapes);
}

void BuildStraightEdge(SceneObject& tile, const IslandModels& models, const TileShapes& shapes)
{
    AddFloor(tile, models, shapes);
    AddCollider(tile.CreateChild("wall"), shapes.straightWall, "Wall");
    auto& props = tile.Add<ShoreProps>();
    props.models = models.props;
    props.surf = models.propSurf;

    // Its z runs along the tile, and its x out to sea in world units.
    SceneObject& edge = tile.CreateChild("edge");
    // The quarter turn points the model's sea side, +x, to the tile's -z, where the wall stands
    // too.
    edge.SetLocalPosition(-kForward / 2.f);
    edge.SetLocalEulerAngles({0.f, 90.f, 0.f});
    edge.SetLocalScale({1.f / kCell, 1.f, 1.f});
    AddAllButBorder(edge, models.straight);
    AddTubes(tile.Add<GroundSideStraightElement>(), edge, models.straight.border);
}

// The floor's collider stays a full square although its picture is rounded; the curved wall closes
// off the part that juts out. The look is built in world units because its radius and border width
// are.
void BuildOuterCorner(SceneObject& tile, const IslandModels& models, const TileShapes& shapes)
{
    AddCollider(tile.CreateChild("floor"), shapes.floor, "Ground");
    AddCollider(tile.CreateChild("wall"), shapes.cornerWall, "Wall");
    SceneObject& look = AddWorldScale(tile);
    AddScenery(look, "floor", models.cornerFloor);
    AddScenery(look, "border", models.corner.border);
    AddAllButBorder(look, models.corner);
}

// The borders belong to the two neighbouring edges; a post covers the place where they cross.
void BuildInnerCorner(SceneObject& tile, const IslandModels& models, const TileShapes& shapes)
{
    // The floor goes one whole tile further in x and z, to the cell diagonally across from this
    // one.
    const Vec3 diagonal{1.f, 0.f, 1.f};
    AddFloor(tile, models, shapes).SetLocalPosition(diagonal);
    // Half of 4 - 0.9 is 1.55, the middle of the square in which the two border strips overlap,
    // from 1.1 to 2.
    AddScenery(AddWorldScale(tile), "post", models.post).SetLocalPosition(diagonal * (kCell - kBorderWidth) / 2.f);
}

// The picture is one unit high, but the collider goes up to kWallTop like the walls of the border.
void BuildWall(SceneObject& tile, const IslandModels& models, const TileShapes& shapes)
{
    AddCollider(AddScenery(tile, "block", models.block), shapes.block, "Wall");
}

// The bank has the same shape as a wall block; its layer is what sets it apart.
void BuildPond(SceneObject& tile, const IslandModels& models, const TileShapes& shapes)
{
    AddCollider(tile.CreateChild("bank"), shapes.block, "Water");
    // Clear of the depth at which the hole would take it for floor.
    AddScenery(tile, "water", models.pond).SetLocalPosition(-kUp * 0.05f);
}

// The plate is stretched as a whole, and its top lies as far above its middle as `GroundExtend` sinks it.
SceneObject& BuildPlate(GroundExtend& owner, const GroundThemeConfigModel& theme, const TileShapes& shapes)
{
    SceneObject& plate = owner.object().CreateChild(theme.themeId);
    const Vec3 toTop = -kUp * owner.posY;
    AddScenery(plate, GroundExtend::kTopName, theme.models->floor).SetLocalPosition(toTop);
    SceneObject& body = AddScenery(plate, "body", theme.models->plate);
    body.SetLocalPosition(toTop);
    AddCollider(body, shapes.floor, "Ground");

    // A ring of 3 by 3 around the plate. The two long sides cover the corners, and the short ones
    // fill the gaps between them. As children of the plate they stretch with it.
    const std::array sides{Wall({3.f, 1.f}, {0.f, -1.f}), Wall({3.f, 1.f}, {0.f, 1.f}), Wall({1.f, 1.f}, {-1.f, 0.f}),
                           Wall({1.f, 1.f}, {1.f, 0.f})};
    AddCollider(plate.CreateChild("walls"), CollisionShape::Compound(sides), "Wall");
    return plate;
}

} // namespace

std::vector<GroundTile> MakeGroundTiles(const std::string& themeId, const std::shared_ptr<const IslandModels>& models)
{
    const TileShapes shapes;
    const auto tile = [&](std::string_view id, auto* build) {
        // Captures by value, since the template outlives this call: the shared pointer keeps the
        // models alive. The id is captured as a view, so its text must last as long as the
        // template.
        return GroundTile{std::string(id), Template(fmt::format("{}_{}", themeId, id), [=](SceneObject& object) {
                              build(object, *models, shapes);
                              // After the builder, so that an element it has already added can
                              // take the id.
                              object.GetOrAdd<GroundElement>().Id = id;
                          })};
    };
    return {tile(TileId::kFloor, BuildFloor),
            tile(TileId::kStraightEdge, BuildStraightEdge),
            tile(TileId::kOuterCorner, BuildOuterCorner),
            tile(TileId::kInnerCorner, BuildInnerCorner),
            tile(TileId::kWall, BuildWall),
            tile(TileId::kPond, BuildPond)};
}

void BuildSurroundings(SceneObject& parent, const ThemeConfig& themes, SceneObject& itemHolder)
{
    // The sea starts with the water of the first theme; `at` throws if there is none.
    const MaterialPtr& firstWater = themes.groundThemeConfigModels.at(0).models->water;
    SceneObject& sea = AddScenery(parent, "waterPlane", {Mesh::Create(UnitSquare()), firstWater});
    sea.SetLocalPosition(kUp * kSeaLevel);
    sea.SetLocalScale({kSeaSize, 1.f, kSeaSize});
    auto& waterPlane = sea.Add<WaterPlane>();
    waterPlane.waterMeshRenderer = sea.Get<MeshRenderer>();
    waterPlane.waterThemeConfig = WaterPlaneThemeConfig::From(themes);

    const TileShapes shapes;
    // BuildPlate reads posY from this component, so it has to exist before the plates do.
    auto& groundExtend = parent.CreateChild("groundExtend").Add<GroundExtend>();
    groundExtend.itemHolder = itemHolder;
    for (const GroundThemeConfigModel& theme : themes.groundThemeConfigModels)
        groundExtend.grounds.push_back({theme.themeId, BuildPlate(groundExtend, theme, shapes)});
}

} // namespace Vexlo
