// The bombs and the treasures, which are dropped onto the level by items that the seeds pick.
#include "gameplay/level/level_helper.h"

#include "core/config/game_config.h"
#include "core/player/counts.h"
#include "core/random/random_helper.h"
#include "core/random/random_utils.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object_pool.h"
#include "gameplay/config/prefab_config.h"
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
const Vec3 kTreasureOffset{0.f, 2.f, 0.f};
constexpr int kTreasureHostSeed = 100;
constexpr float kTreasureRoom = 1.8f; // units to the nearest tower
constexpr int kMostHostDraws = 60;

// In hundredths, and never quite `max`.
float DrawSize(int seed, float min, float max)
{
    const int hundredths =
        RandomHelper::RangeWithSeed(seed, static_cast<int>(min * 100.f), static_cast<int>(max * 100.f));
    return static_cast<float>(hundredths) / 100.f;
}

BaseItem& TakeHost(Items& candidates, int seed)
{
    const Ref<BaseItem> host = RandomUtils::SampleWithSeed(candidates, seed);
    std::erase(candidates, host);
    return *host;
}

// Whether a treasure can be dropped on the host without starting inside something or landing on a tower.
bool HasRoomAbove(const BaseItem& host, const Items& items)
{
    const Vec3 start = host.object().position() + kTreasureOffset;
    return std::ranges::none_of(items, [&](const Ref<BaseItem>& item) {
        const Vec3 base = item->object().position();
        const Bounds box = item->MyRenderer() ? item->MyRenderer()->bounds() : Bounds{base, base};
        const Vec3 away = start - glm::clamp(start, box.min, box.max);
        return std::hypot(away.x, away.z) < kTreasureRoom && (base.y > 0.f || box.max.y > start.y);
    });
}

// The drawn host, unless it has no room and a later draw has.
const BaseItem& TakeTreasureHost(Items& candidates, int seed, const Items& items)
{
    const BaseItem& drawn = TakeHost(candidates, seed);
    if (HasRoomAbove(drawn, items))
        return drawn;
    Items rest = candidates;
    for (int attempt = 1; attempt < kMostHostDraws && !rest.empty(); ++attempt)
    {
        if (const BaseItem& host = TakeHost(rest, SaturatingAdd(seed, attempt * kTreasureHostSeed)); HasRoomAbove(host, items))
        {
            std::erase_if(candidates, [&](const Ref<BaseItem>& item) { return item.get() == &host; });
            return host;
        }
    }
    return drawn;
}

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

Bombs ScatterBombs(const LevelBoomData& plan, const Template& source, SceneObject& holder, Items candidates)
{
    Bombs bombs;
    for (int i = 0; i < plan.number && !candidates.empty(); ++i)
    {
        const float size = DrawSize(SaturatingAdd(plan.seedScale, i), plan.scaleMin, plan.scaleMax);
        const BaseItem& host = TakeHost(candidates, SaturatingAdd(plan.seedPosition, i));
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
    for (int k = 0; treasure && k < hunt.GetSpecialObjectNumber(level) && !candidates.empty(); ++k)
    {
        const float size = DrawSize(SaturatingAdd(level, k), treasure->minSize, treasure->maxSize);
        const BaseItem& host = TakeTreasureHost(candidates, SaturatingAdd(level, kTreasureHostSeed + 2 * k), items);
        const Vec3 position = host.object().position() + kTreasureOffset;
        treasures.emplace_back(Drop<SpecialObject>(treasure->prefabInGame, holder, position, Vec3(size)));
    }
    return treasures;
}

} // namespace Vexlo::LevelHelper
