/*
 * Builds an artificial level in a running game and pushes the hole straight across it for a fixed
 * number of frames. A callback in `onFrame` sums either time or allocations, and it is set only
 * after the level has started and settled, so loading stays out of the sums. Both measurements end
 * by checking that the hole really did its work, and throw otherwise.
 */
#include "field_measures.h"

#include "allocation_count.h"
#include "core/config/game.h"
#include "core/config/game_config.h"
#include "gameplay/hole/hole.h"
#include "gameplay/items/base_item.h"
#include "gameplay/level/level_config.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/level/level_data_so.h"
#include "stopwatch.h"
#include "support/harness/bot/autoplay.h"
#include "support/harness/thumb.h"
#include "watched_game.h"

namespace Vexlo::Bench
{
namespace
{

using enum WatchedGame::Devices;

constexpr int kPastTutorials = 33; // a level number
constexpr const char* kItem = "food_80";
constexpr int kLaneItems = 60;
constexpr int kFrames = 600;

// Fills rows along x and stacks them along z. With 50 to a row, item 53 lands at column 3 of row
// 1; with one to a row, the items form a single line along z.
void AddRows(ItemSpawn& spawn, int count, int perRow, const Vec3& corner, float spacing)
{
    for (int i = 0; i < count; ++i)
        spawn.listSpawnDatas.push_back({.p = corner + Vec3(i % perRow, 0, i / perRow) * spacing});
}

// The lane runs forward from the hole, and the resting items lie to its right.
void StartField(WatchedGame& player, int laneItems, int restingItems)
{
    ItemSpawn items{kItem};
    AddRows(items, laneItems, 1, {0.f, 0.f, 2.f}, 0.75f);
    AddRows(items, restingItems, 50, {6.f, 0.f, 0.f}, 1.f);

    LevelDataSO field;
    field.mapData = TextAsset::FromText(R"({"GroundJson":{"elts":{"G":[{"p":{},"s":{"x":200,"y":200}}]}}})");
    field.levelSpawnData.listItemSpawns = {items};
    // The objective asks for the resting items too, so swallowing the whole lane does not complete
    // it while some of them remain.
    field.listObjectives = {{kItem, laneItems + restingItems}};
    field.time = 600;
    field.theme = "Grass";
    config().levelConfig->listLevelDatas = {AssetRef<LevelDataSO>(field)};
    config().levelConfig->startLoopLevel = 1;
    game().enableTreasureHunt = false; // Where its treasures fall depends on the items.
    StartLevel(player, kPastTutorials);
    player.Wait(3.f);
}

void Steer(WatchedGame& game, const Vec2& direction, int frames)
{
    for (int frame = 0; frame < frames; ++frame)
    {
        Thumb::Push(direction);
        game.Frame();
    }
}

} // namespace

double MeasureFieldFrameMs(int restingItems)
{
    WatchedGame game(None);
    StartField(game, kLaneItems, restingItems);
    double totalMs = 0.0;
    game.onFrame = [&] {
        const Stopwatch watch;
        game.RunFrame();
        totalMs += watch.elapsedMs();
    };
    Steer(game, {0.f, 1.f}, kFrames);

    // A swallowed item leaves a null reference in the level's list, so counting nulls counts what
    // the hole took. Fewer than 30 of the 60 means that the frames did not hold the intended work.
    const auto swallowed = std::ranges::count(Pool::Get<LevelController>().GetAllItems(), Ref<BaseItem>());
    if (swallowed < kLaneItems / 2)
        throw HarnessError(fmt::format("The hole swallowed only {} items of its lane", swallowed));
    return totalMs / kFrames;
}

double MeasureQuietAllocations()
{
    constexpr int kRestingItems = 300;
    constexpr int kLeadIn = 60; // frames

    WatchedGame game(WindowAndSound);
    StartField(game, 0, kRestingItems);
    size_t allocations = 0;
    game.onFrame = [&] {
        const size_t before = AllocationCount();
        game.RunFrame();
        game.Draw();
        allocations += AllocationCount() - before;
    };
    Steer(game, {0.f, 1.f}, kLeadIn);

    const SceneObject& hole = Pool::Get<LevelController>().playerHole->object();
    const Vec3 start = hole.position();
    // The lead-in also ran through the callback, so its allocations are dropped here and the mean
    // covers just the 600 frames that follow.
    allocations = 0;
    Steer(game, {0.f, 1.f}, kFrames);
    if (glm::distance(hole.position(), start) < 1.f)
        throw HarnessError("The hole did not move");
    return static_cast<double>(allocations) / kFrames;
}

} // namespace Vexlo::Bench
