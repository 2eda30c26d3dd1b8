#pragma once

#include "engine/engine_test.h"
#include "engine/math/shapes.h"
#include "gameplay/hole/hole.h"
#include "gameplay/items/base_item.h"
#include "gameplay/items/collect_item_data.h"

namespace Vexlo
{

class CameraController;

// The real hole, cameras, joystick and items on a square walled island, without a level's rules: the hole grows only
// when a test says so.
class HoleArena : public EngineTest, public Trackable
{
protected:
    static constexpr float kHalfWidth = 30.f;

    HoleArena() { Open(1); }

    // Starts afresh.
    void Open(int holeLevel, const Vec3& holePosition = Vec3(0.f));
    BaseItem& Place(std::string_view id, const Vec3& position, float scale = 1.f, float yaw = 0.f);
    std::vector<Ref<BaseItem>> PlaceTower(std::string_view id, const Vec3& base, int height);

    // With the stick held that way, or centred. `eachFrame` runs after every frame.
    void Steer(const Vec2& direction, float seconds);
    void Wait(float seconds) { Steer(Vec2(0.f), seconds); }
    // At full speed, until the hole is there or a wall has stopped it.
    void SteerTo(const Vec3& goal);

    Vec3 holePosition() const { return hole->object().position(); }
    static Bounds BoundsOf(const BaseItem& item);

    int framesPerSecond = 60;
    std::function<void()> eachFrame;
    Ref<Hole> hole;
    Ref<CameraController> cameras;
    std::vector<CollectItemData> collected;
};

} // namespace Vexlo
