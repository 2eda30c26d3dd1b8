#include "engine/engine_test.h"
#include "engine/physics/collider.h"
#include "gameplay/hole/game_layers.h"
#include "support/harness/bot/floor_map.h"

namespace Vexlo
{
namespace
{

// An island 24 by 16 with walls round it, and a pool in the middle that leaves a lane 6 wide below it and one 4 wide
// above it.
class BotFloorMap : public EngineTest
{
protected:
    BotFloorMap()
    {
        Scene::Build([this] {
            SceneObject& island = Scene::Create("island");
            AddBlock(island, GameLayers::Ground(), {-12.f, -8.f}, {12.f, 8.f});
            AddBlock(island, GameLayers::Water(), {-4.f, -2.f}, {4.f, 4.f});
            AddBlock(island, GameLayers::Wall(), {-14.f, -10.f}, {14.f, -8.f});
            AddBlock(island, GameLayers::Wall(), {-14.f, 8.f}, {14.f, 10.f});
            AddBlock(island, GameLayers::Wall(), {-14.f, -8.f}, {-12.f, 8.f});
            AddBlock(island, GameLayers::Wall(), {12.f, -8.f}, {14.f, 8.f});
            m_Island = island;
        });
    }

    static void AddBlock(SceneObject& island, int layer, const Vec2& min, const Vec2& max)
    {
        SceneObject& block = island.CreateChild("block");
        block.SetLayer(layer);
        const Vec2 middle = (min + max) / 2.f;
        block.Add<Collider>(CollisionShape::Box({max.x - min.x, 1.f, max.y - min.y}, {middle.x, -0.5f, middle.y}));
    }

    Ref<SceneObject> m_Island;
};

// From the right of the pool to its left, at the height of the lower lane.
TEST_F(BotFloorMap, FindsOnlyTheWaysThatTheHoleFitsAlongClearOfTheHazards)
{
    // In the lower lane this one leaves the middle of a cell clear between itself and the pool, but not the hole.
    constexpr Hazard kLowerBomb{{0.f, -5.5f}, 2.5f};
    constexpr Hazard kUpperBomb{{0.f, 6.f}, 2.5f};
    const struct
    {
        float radius;
        std::vector<Hazard> hazards;
        float shortest;
        float longest;
    } cases[] = {
        {2.5f, {}, 12.f, 16.f},           // along the lower lane
        {1.5f, {kLowerBomb}, 25.f, 50.f}, // round the pool, along the upper lane
        // Only through the pool.
        {2.5f, {kLowerBomb}, 200.f, INFINITY}, // the upper lane is too narrow for it
        {1.5f, {kLowerBomb, kUpperBomb}, 200.f, INFINITY},
        {1.5f, {{{-8.f, -5.f}, 4.f}}, INFINITY, INFINITY}, // a hazard round the goal
    };
    FloorMap map(*m_Island);
    for (const auto& [radius, hazards, shortest, longest] : cases)
    {
        map.FindWaysFrom({8.f, -5.f}, radius, hazards);
        const float length = map.WayLength({-8.f, -5.f});
        EXPECT_GE(length, shortest) << "radius " << radius << ", " << hazards.size() << " hazards";
        EXPECT_LE(length, longest) << "radius " << radius << ", " << hazards.size() << " hazards";
    }
}

} // namespace
} // namespace Vexlo
