/*
 * Builds a preview of an area filled with stacks of one item. Each shape supplies its own
 * Positions, and CreatePreview puts a stack at each of them under one parent object. CreateItems
 * makes the lowest item, and CreateStackedItems adds the copies above it. A new shape therefore
 * needs only its positions, in world space around spawnPos.
 */
#include "tools/levels/spawn/spawn_area.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "gameplay/items/item_definition.h"
#include "tools/levels/spawn/editor_objects.h"

namespace Vexlo
{

namespace
{
constexpr float kRoot3 = std::numbers::sqrt3_v<float>;

// Walks the three edges from corner to corner, with `side` items on each. A side of 1 would divide
// zero by zero, so the caller must keep it out.
std::vector<Vec3> TriangleBorder(const Vec3& center, int side, float spacing)
{
    const float length = spacing * static_cast<float>(side);
    // An equilateral triangle whose corners average out at the centre: along z, -1/6 - 1/6 + 1/3
    // is 0.
    const std::array corners{center + length * Vec3(-0.5f, 0.f, -kRoot3 / 6.f),
                             center + length * Vec3(0.5f, 0.f, -kRoot3 / 6.f),
                             center + length * Vec3(0.f, 0.f, kRoot3 / 3.f)};
    std::vector<Vec3> positions;
    for (size_t edge = 0; edge < corners.size(); ++edge)
        for (int k = 0; k < side; ++k)
            positions.push_back(Lerp(corners[edge], corners[(edge + 1) % corners.size()],
                                     static_cast<float>(k) / static_cast<float>(side - 1)));
    return positions;
}
} // namespace

SceneObject& SpawnArea::CreatePreview(const GameplayItemPrefabConfig& itemPrefabConfig, std::string_view,
                                      const std::string& itemId) const
{
    SceneObject& preview = Scene::Create("Preview");
    preview.SetPosition(spawnPos);
    for (const Vec3& position : Positions())
        CreateItems(itemPrefabConfig, position, preview, itemId, verticalCount);
    return preview;
}

// An unknown id or a missing template is logged and leaves this position empty, while the rest of
// the preview goes on.
void SpawnArea::CreateItems(const GameplayItemPrefabConfig& itemPrefabConfig, const Vec3& pos, SceneObject& preview,
                            const std::string& itemId, int count) const
{
    const std::shared_ptr<ItemDefinition> definition = itemPrefabConfig.Find(itemId);
    if (!definition)
        return Log::Error("Missing item id {}", itemId);
    const Template& prefab = definition->GetPrefab();
    if (!prefab)
        return Log::Error("The item {} has no template", itemId);

    const ItemData record{
        .itemId = itemId, .position = pos, .eulerAngle = kUp * spawnRot, .isStartKinematic = startAsKinematic};
    BaseItem& item = EditorObjects::CreateItem(prefab, &preview, itemPrefabConfig, record);
    // The first item is part of the count. A count of 1 or less adds no copies.
    CreateStackedItems(itemPrefabConfig, prefab, item, itemId, count - 1);
}

void SpawnArea::CreateStackedItems(const GameplayItemPrefabConfig& itemPrefabConfig, const Template& prefab,
                                   BaseItem& firstItem, const std::string& itemId, int count) const
{
    // Starts from the place of the first item, which the loop then raises. This record does not
    // set isStartKinematic, so startAsKinematic reaches the first item alone.
    const ItemData record{.itemId = itemId, .position = firstItem.object().position(), .eulerAngle = kUp * spawnRot};
    for (int k = 1; k <= count; ++k)
    {
        SceneObject& copy =
            EditorObjects::CreateItem(prefab, firstItem.object().parent(), itemPrefabConfig, record).object();
        // Copy k goes up by k heights: with a height of 0.5 and a scale of 1, the first two copies
        // rise by 0.5 and 1. Without a renderer there is no height to go by, and the copy stays at
        // the first item's place.
        if (const MeshRenderer* renderer = copy.GetInChildren<MeshRenderer>())
            copy.SetPosition(copy.position() +
                             kUp * static_cast<float>(k) * renderer->bounds().size().y * copy.localScale().y);
    }
}

std::vector<Vec3> RectangeSpawnArea::Positions() const
{
    // With a width of 4 and a spacing of 2, the columns stand at -4, -2, 0 and 2 from spawnPos.
    const Vec3 origin = spawnPos - Vec3(width, 0, length) * spacing / 2.f;
    std::vector<Vec3> positions;
    for (int column = 0; column < width; ++column)
    {
        for (int row = 0; row < length; ++row)
        {
            // Inside means away from all four sides. A 4 by 4 area has 16 places, of which 4 are
            // inside and 12 on the border. With a width or length of 2 or less nothing is inside,
            // so both spawn types give the same places.
            const bool isInside = column > 0 && column < width - 1 && row > 0 && row < length - 1;
            if (spawnType == SpawnTypes::Full || !isInside)
                positions.push_back(origin + Vec3(column, 0, row) * spacing);
        }
    }
    return positions;
}

std::vector<Vec3> CircleSpawnArea::Positions() const
{
    std::vector<Vec3> positions;
    // A border is just the outermost ring.
    for (int ring = spawnType == SpawnTypes::Border ? radius : 0; ring <= radius; ++ring)
    {
        // Rounding the circumference down keeps neighbours at least one spacing apart along the
        // arc: ring 1 holds 6 items and ring 2 holds 12. Ring 0 has a count of 0, so it places
        // nothing and the division below is not reached.
        const float count = std::floor(2.f * kPi * static_cast<float>(ring));
        for (float k = 0.f; k < count; ++k)
        {
            const float angle = 2.f * kPi * k / count;
            positions.push_back(spawnPos +
                                Vec3(std::cos(angle), 0.f, std::sin(angle)) * spacing * static_cast<float>(ring));
        }
    }
    return positions;
}

std::vector<Vec3> TriangleSpawnArea::Positions() const
{
    // A triangle of one item is its own border.
    if (spawnType == SpawnTypes::Border && sideLength != 1)
        return TriangleBorder(spawnPos, sideLength, spacing);

    const auto side = static_cast<float>(sideLength);
    std::vector<Vec3> positions;
    // Row 0 is the tip with one item, and each later row has one more and shifts half a step to
    // stay centred. With a side of 3 that makes 6 items, in rows at about 0.87, 0 and -0.87
    // spacings along z.
    for (float row = 0.f; row < side; ++row)
        for (float column = 0.f; column <= row; ++column)
            positions.push_back(spawnPos + spacing * Vec3(column - row / 2.f, 0.f, kRoot3 * (side / 6.f - row / 2.f)));
    return positions;
}

// Walks a hexagon in axial coordinates, where q, r and q + r must all stay within the radius.
std::vector<Vec3> HexagonSpawnArea::Positions() const
{
    std::vector<Vec3> positions;
    for (int q = -radius; q <= radius; ++q)
    {
        // These limits keep q + r within the radius. For a radius of 1 the columns hold 2, 3 and 2
        // cells, 7 in all.
        for (int r = std::max(-radius, -q - radius); r <= std::min(radius, radius - q); ++r)
        {
            // The largest of the three is the number of steps from the centre, so the border is
            // where it equals the radius.
            const bool isOnBorder = std::max({std::abs(q), std::abs(r), std::abs(q + r)}) == radius;
            if (spawnType == SpawnTypes::Full || isOnBorder)
                positions.push_back(spawnPos + HexToCartesian(q, r, spacing));
        }
    }
    return positions;
}

// Here cellRadius runs from a cell's centre to its corner, so neighbours stand √3 times as far
// apart: (0, 1) maps to about 1.73 along z, and (1, 0) to (1.5, 0, 0.87), which is just as long.
Vec3 HexagonSpawnArea::HexToCartesian(int q, int r, float cellRadius)
{
    const Vec2 axial(q, r);
    return Vec3(1.5f * axial.x, 0.f, (axial.y + axial.x / 2.f) * kRoot3) * cellRadius;
}

} // namespace Vexlo
