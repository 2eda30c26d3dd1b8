/*
 * Runs a hole on a walled test island and lets tests place items, steer and read what was
 * collected. Opening resets the loop, builds the scene and starts listening for collected items,
 * and the other helpers work on that state. Steering goes through the joystick: a thumb is pushed,
 * one frame runs, then the test's own callback. `SteerTo` is made of such single-frame steps.
 */
#include "gameplay/hole/hole_arena.h"

#include "core/config/game_config.h"
#include "core/events/event_dispatcher.h"
#include "core/sound/sound_controller.h"
#include "core/sound/vibration_controller.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/joystick.h"
#include "engine/input/screen.h"
#include "engine/physics/collider.h"
#include "gameplay/camera/camera_controller.h"
#include "gameplay/camera/camera_layout.h"
#include "gameplay/hole/game_layers.h"
#include "gameplay/hole/hole_layout.h"
#include "gameplay/items/gameplay_item_prefab_config.h"
#include "gameplay/items/item_catalog.h"
#include "support/harness/thumb.h"

namespace Vexlo
{
namespace
{

void AddBlock(int layer, const Vec3& size, const Vec3& center)
{
    SceneObject& block = Scene::Create("block");
    block.SetLayer(layer);
    block.Add<Collider>(CollisionShape::Box(size, center));
}

// The floor has a seam along each axis, as a level's tiles have.
void BuildIsland(float halfWidth)
{
    // Four floor boxes have their tops at y = 0 and meet at the axes. With a half width of 30 the
    // walls' inner faces are at 30, and at length 90 they overlap past the corners.
    for (const float side : {-1.f, 1.f})
    {
        for (const float other : {-1.f, 1.f})
            AddBlock(GameLayers::Ground(), {halfWidth, 2.f, halfWidth},
                     Vec3(side * halfWidth, -2.f, other * halfWidth) / 2.f);
        AddBlock(GameLayers::Wall(), {2.f, 32.f, 3 * halfWidth}, {side * (halfWidth + 1.f), 14.f, 0.f});
        AddBlock(GameLayers::Wall(), {3 * halfWidth, 32.f, 2.f}, {0.f, 14.f, side * (halfWidth + 1.f)});
    }
}

void BuildJoystick()
{
    SceneObject& canvas = Scene::Create("canvas");
    canvas.Add<Canvas>();
    canvas.Add<GraphicRaycaster>();
    auto& stick = canvas.CreateChild("joystick").Add<Joystick>();
    stick.rectTransform().Stretch();
    Pool::Set(&stick);
}

} // namespace

void HoleArena::Open(int holeLevel, const Vec3& holePosition)
{
    // The reset comes before anything is built, and the config enters the pool before the scene,
    // so that the builders can read it. `framesPerSecond` and `eachFrame` keep their values when
    // the arena is reopened.
    Loop::Reset();
    collected.clear();
    Screen::SetSize({540, 960});
    Pool::Set(std::make_shared<GameConfig>(GameConfig::Load()));
    Scene::Build([this] {
        SceneObject& world = Scene::Create("world");
        cameras = BuildCameras(world);
        hole = BuildHole(world);
        BuildIsland(kHalfWidth);
        BuildJoystick();
        Controllers::Add(&world.Add<SoundController>());
        Controllers::Add(&world.Add<VibrationController>());
    });
    EventDispatcher::RegisterListener(this, EventList::GamePlay::COLLECT_ITEM,
                                      [this](const CollectItemData& data) { collected.push_back(data); });
    hole->SetLevel(holeLevel, false);
    hole->SetPosition(holePosition);
}

BaseItem& HoleArena::Place(std::string_view id, const Vec3& position, float scale, float yaw)
{
    const auto definition = config().itemPrefabConfig->Find(id);
    if (!definition)
        throw std::invalid_argument(fmt::format("There is no item {}", id));
    auto& item = Instantiate(definition->GetPrefab()).GetOrAdd<BaseItem>();
    item.LoadData({std::string(id), position, kUp * yaw, Vec3(scale)}, definition);
    return item;
}

std::vector<Ref<BaseItem>> HoleArena::PlaceTower(std::string_view id, const Vec3& base, int height)
{
    std::vector<Ref<BaseItem>> tower;
    for (int floor = 0; floor < height; ++floor)
        tower.push_back(Place(id, base + kUp * (ItemCatalog::Get().Find(id)->height * static_cast<float>(floor))));
    return tower;
}

void HoleArena::Steer(const Vec2& direction, float seconds)
{
    const auto rate = static_cast<float>(framesPerSecond);
    // At least one frame runs, so zero seconds means a single frame; half a second is 30 frames at
    // 60 per second and 72 at 144.
    for (long frames = std::max(1L, std::lround(seconds * rate)); frames > 0; --frames)
    {
        Thumb::Push(direction);
        Loop::RunFrame(1.f / rate);
        if (eachFrame)
            eachFrame();
    }
}

void HoleArena::SteerTo(const Vec3& goal)
{
    const float stride = hole->Speed() / static_cast<float>(framesPerSecond);
    // Half as long again as the way needs.
    for (float left = 1.5f * glm::distance(goal, holePosition()) + 1.f; left > 0.f; left -= stride)
    {
        const Vec3 way = goal - holePosition();
        // A frame covers a whole stride, so with a much tighter limit the hole could jump over the
        // goal again and again. Height is ignored. If a wall blocks the way, the budget runs out
        // and the call returns without failing.
        if (std::hypot(way.x, way.z) < 1.5f * stride)
            return;
        Steer({way.x, way.z}, 0.f);
    }
}

Bounds HoleArena::BoundsOf(const BaseItem& item)
{
    return item.object().Require<Collider>().bounds();
}

} // namespace Vexlo
