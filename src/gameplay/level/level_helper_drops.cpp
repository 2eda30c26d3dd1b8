// The bombs and the treasures, which are dropped onto the level by items that the seeds pick.
#include "gameplay/level/level_helper.h"

#include "core/config/game_config.h"
#include "core/player/counts.h"
#include "core/random/random_helper.h"
#include "core/random/random_utils.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object_pool.h"
#include "gameplay/config/prefab_config.h"
#include "gameplay/hole/game_layers.h"
#include "gameplay/items/bomb_item.h"
#include "gameplay/level/level_config_model.h"
#include "progression/treasure_hunt/special_object.h"
#include "progression/treasure_hunt/treasure_hunt_progress_config.h"
#include "progression/treasure_hunt/treasure_hunt_progress_data.h"

namespace Vexlo::LevelHelper
{
namespace
{

// From the host to where the drop starts.
const Vec3 kBombOffset{-1.f, 10.f, -1.f};
// Its height serves twice: as the start of the drop, and in ListTowers as the limit above which an
// item counts as tall.
const Vec3 kTreasureOffset{0.f, 2.f, 0.f};
// Added to the level in the host seeds, so that they differ from the size seeds, which start at
// the level itself.
constexpr int kTreasureHostSeed = 100;
// Units from a treasure's middle. A ball rolls a little way after landing.
constexpr float kTowerClearance = 1.8f;
constexpr float kBorderClearance = 0.7f;

// In hundredths, and never quite `max`.
float DrawSize(int seed, float min, float max)
{
    // For a range of 0.5 to 1.5 the draw is made between 50 and 150, and a draw of 73 gives 0.73.
    const int hundredths =
        RandomHelper::RangeWithSeed(seed, static_cast<int>(min * 100.f), static_cast<int>(max * 100.f));
    return static_cast<float>(hundredths) / 100.f;
}

// The chosen host leaves the candidates, so no two drops of one run share an item. The list must
// not be empty; the callers' loops see to that.
BaseItem& TakeHost(Items& candidates, int seed)
{
    const Ref<BaseItem> host = RandomUtils::SampleWithSeed(candidates, seed);
    std::erase(candidates, host);
    return *host;
}

bool IsClearOfTheBorder(const Vec3& start)
{
    // Looks straight down from four points, each 0.7 units to one side of the start. One miss is
    // enough to refuse the place, so the ground's colliders have to be in the scene before
    // treasures are spawned.
    const auto isOverGround = [&](const Vec3& side) {
        const Ray down{start + side * kBorderClearance, -kUp};
        return Physics::Raycast(down, Physics::kAnyDistance, Layers::MaskOf(GameLayers::Ground())).has_value();
    };
    return std::ranges::all_of(std::array{kRight, -kRight, kForward, -kForward}, isOverGround);
}

// What a treasure must neither start inside nor land on: stacked items, and tall ones.
std::vector<Bounds> ListTowers(const Items& items)
{
    std::vector<Bounds> towers;
    for (const Ref<BaseItem>& item : items)
    {
        const Vec3 base = item->object().position();
        // An item without a renderer is taken as a single point at its position.
        const Bounds box = item->MyRenderer() ? item->MyRenderer()->bounds() : Bounds{base, base};
        // An item standing at height 0 with its top at 2.5 is a tower, as 2.5 is above 2; one with
        // its top at 1.5 is not. Anything based above 0 counts, however small.
        if (base.y > 0.f || box.max.y > kTreasureOffset.y)
            towers.push_back(box);
    }
    return towers;
}

bool HasRoomAbove(const BaseItem& host, const std::vector<Bounds>& towers)
{
    const Vec3 start = host.object().position() + kTreasureOffset;
    const auto isNear = [&](const Bounds& tower) {
        // Measures from the nearest point of the box, and only sideways, since the treasure falls.
        // If the box spans x from 2 to 3 and z matches, a start at x 0 is 2 units off and clear,
        // while one at x 0.5 is 1.5 off and too near. A host that is itself a tower normally has
        // its start above its own box, at distance 0, and so is refused.
        const Vec3 away = start - glm::clamp(start, tower.min, tower.max);
        return away.x * away.x + away.z * away.z < kTowerClearance * kTowerClearance;
    };
    return std::ranges::none_of(towers, isNear) && IsClearOfTheBorder(start);
}

// When the drawn host has no room, the draw is made again among those that have.
const BaseItem& TakeTreasureHost(Items& candidates, int seed, const std::vector<Bounds>& towers)
{
    const auto hasRoom = [&](const Ref<BaseItem>& item) { return HasRoomAbove(*item, towers); };
    Items roomy;
    if (!hasRoom(RandomUtils::SampleWithSeed(candidates, seed)))
        std::ranges::copy_if(candidates, std::back_inserter(roomy), hasRoom);
    // The list of roomy hosts is empty in two cases. Either the first draw had room, and the same
    // seed over the same candidates is used again, or no candidate has room, and a cramped host is
    // better than losing the treasure.
    const Ref<BaseItem> host = RandomUtils::SampleWithSeed(roomy.empty() ? candidates : roomy, seed);
    std::erase(candidates, host);
    return *host;
}

// The template must carry the wanted component, as Require is asked for it right after spawning.
template <class Item>
Item& Drop(const Template& source, SceneObject& holder, const Vec3& position, const Vec3& scale)
{
    SceneObject& object = ObjectPool::Spawn(source, &holder);
    object.SetLocalScale(scale);
    object.SetPosition(position);
    return object.Require<Item>();
}

// A bomb would bring the whole column down.
bool IsColumnPart(const BaseItem& item)
{
    return item.ItemData().itemId.starts_with("Column_") && item.ItemData().itemId.ends_with("_Part");
}

Bombs PlaceBombs(const LevelBoomData& plan, const Template& source, SceneObject& holder)
{
    Bombs bombs;
    for (const BombData& bomb : plan.listBombDatas)
        bombs.emplace_back(Drop<BombItem>(source, holder, bomb.pos.ToVector3(), bomb.scale.ToVector3()));
    return bombs;
}

// Takes the candidates by value, because TakeHost eats into them and the caller's items must stay
// whole.
Bombs ScatterBombs(const LevelBoomData& plan, const Template& source, SceneObject& holder, Items candidates)
{
    Bombs bombs;
    for (int i = 0; i < plan.number && !candidates.empty(); ++i)
    {
        const float size = DrawSize(SaturatingAdd(plan.seedScale, i), plan.scaleMin, plan.scaleMax);
        const BaseItem& host = TakeHost(candidates, SaturatingAdd(plan.seedPosition, i));
        // A column part that is drawn still uses up its turn and its place among the candidates,
        // so fewer bombs than plan.number may fall.
        if (!IsColumnPart(host))
            bombs.emplace_back(Drop<BombItem>(source, holder, host.object().position() + kBombOffset, Vec3(size)));
    }
    return bombs;
}

} // namespace

Bombs SpawnAllBomb(const LevelDataSO& asset, const Items& items, SceneObject& holder, const PrefabConfig* prefabs)
{
    if (!asset.levelBoomData)
        return {};
    const LevelBoomData& plan = *asset.levelBoomData;
    const Template& source = (prefabs ? *prefabs : *config().prefabConfig).bombPrefab;
    // Hand-placed bombs win only when the override is set and there are some; an override with an
    // empty list falls back to the seeded scatter.
    if (plan.isOverrideBombData && !plan.listBombDatas.empty())
        return PlaceBombs(plan, source, holder);
    return ScatterBombs(plan, source, holder, items);
}

Bombs SpawnAllBomb(const LevelConfigModel& model, const Items& items, SceneObject& holder, const PrefabConfig* prefabs)
{
    return SpawnAllBomb(model.CreateLevelDataSO(0), items, holder, prefabs);
}

std::vector<Ref<SpecialObject>> SpawnAllSpecialObject(const Items& items, SceneObject& holder, int level)
{
    const TreasureHuntProgressConfig& hunt = *config().treasureHuntProgressConfig;
    const auto kind = hunt.GetSpecialObjectId(Pool::Get<TreasureHuntProgressData>().progressTimeCount);
    const SpecialItemDefinition* treasure = hunt.GetSpecialItemDefinition(kind);

    std::vector<Ref<SpecialObject>> treasures;
    Items candidates = items;
    // Listed once from the full set of items, so hosts already taken still count as obstacles for
    // later treasures.
    const std::vector<Bounds> towers = ListTowers(items);
    // Without a definition for the current kind the loop never starts and the result is empty.
    for (int k = 0; treasure && k < hunt.GetSpecialObjectNumber(level) && !candidates.empty(); ++k)
    {
        const float size = DrawSize(SaturatingAdd(level, k), treasure->minSize, treasure->maxSize);
        // At level 5 the second treasure, k = 1, draws its size with seed 6 and its host with seed
        // 5 + 100 + 2 = 107.
        const BaseItem& host = TakeTreasureHost(candidates, SaturatingAdd(level, kTreasureHostSeed + 2 * k), towers);
        const Vec3 position = host.object().position() + kTreasureOffset;
        treasures.emplace_back(Drop<SpecialObject>(treasure->prefabInGame, holder, position, Vec3(size)));
    }
    return treasures;
}

} // namespace Vexlo::LevelHelper
