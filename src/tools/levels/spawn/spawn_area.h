#pragma once

#include "core/prelude.h"
#include "engine/scene/template.h"

namespace Vexlo
{

class BaseItem;
struct GameplayItemPrefabConfig;

enum class SpawnAreaShapes
{
    None,
    Rectangle,
    Circle,
    Triangle,
    Hexagon
};

enum class SpawnTypes
{
    Full,
    Border
};

// Lays out copies of one item kind in a shape on the ground.
class SpawnArea
{
public:
    SpawnTypes spawnType = SpawnTypes::Full;
    Vec3 spawnPos{0.f};
    float spawnRot = 0.f;         // degrees about the up axis; turns each item, not the shape
    bool startAsKinematic = true; // the lowest item of each stack
    float spacing = 1.5f;         // world units between neighbours
    int verticalCount = 1;        // items in each stack

    virtual ~SpawnArea() = default;

    virtual SpawnAreaShapes SpawnShape() const { return SpawnAreaShapes::None; }
    // Where the stacks stand, in the world.
    virtual std::vector<Vec3> Positions() const = 0;

    // A new object that holds the items.
    SceneObject& CreatePreview(const GameplayItemPrefabConfig& itemPrefabConfig, std::string_view folderPathItemInGame,
                               const std::string& itemId) const;
    virtual void CreateItems(const GameplayItemPrefabConfig& itemPrefabConfig, const Vec3& pos, SceneObject& preview,
                             const std::string& itemId, int count) const;
    virtual void CreateStackedItems(const GameplayItemPrefabConfig& itemPrefabConfig, const Template& prefab,
                                    BaseItem& firstItem, const std::string& itemId, int count) const;
};

// Starts half its size from `spawnPos`, so it ends one spacing short on the far sides.
struct RectangeSpawnArea : SpawnArea
{
    int width = 10;
    int length = 10;

    SpawnAreaShapes SpawnShape() const override { return SpawnAreaShapes::Rectangle; }
    std::vector<Vec3> Positions() const override;
};

// Rings one spacing apart, round an empty centre.
struct CircleSpawnArea : SpawnArea
{
    int radius = 3;

    SpawnAreaShapes SpawnShape() const override { return SpawnAreaShapes::Circle; }
    std::vector<Vec3> Positions() const override;
};

// Points towards +z. Its border has two items on each corner.
struct TriangleSpawnArea : SpawnArea
{
    int sideLength = 5;

    SpawnAreaShapes SpawnShape() const override { return SpawnAreaShapes::Triangle; }
    std::vector<Vec3> Positions() const override;
};

// Here `spacing` is the radius of one item's hexagonal cell, so neighbours stand further apart than that.
struct HexagonSpawnArea : SpawnArea
{
    int radius = 3;

    SpawnAreaShapes SpawnShape() const override { return SpawnAreaShapes::Hexagon; }
    std::vector<Vec3> Positions() const override;
    static Vec3 HexToCartesian(int q, int r, float cellRadius);
};

} // namespace Vexlo
