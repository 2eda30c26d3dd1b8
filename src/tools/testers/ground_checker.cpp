/*
 * Runs through a range of levels in a routine, starting each one and casting spheres down from
 * above its items. A flag in `_currentYieldWait` tells whether the level arrived: it is raised
 * before the jump, lowered by the level's loaded event and read after the check. An item with a
 * probe that finds nothing goes into `invalidObjects`, which starts empty for each level. The
 * routine collects the failing level numbers, logs them at the end and returns to the level the
 * player had.
 */
#include "tools/testers/ground_checker.h"

#include "core/events/event_dispatcher.h"
#include "core/player/player_secret.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/records/serialize.h"
#include "engine/render/debug_lines.h"
#include "gameplay/items/base_item.h"
#include "tools/testers/jump_to_level.h"

namespace Vexlo
{
namespace
{

// The share of an item's width and depth that the corner probes span: it may overhang by the rest.
constexpr float HORIZONTAL_OFFSET_DECREASE = 0.85f;
constexpr float SPHERE_RADIUS = 0.1f;
constexpr float kProbeHeight = 2.f;
// Only the length of the line drawn for a miss; it does not limit the cast.
constexpr float kMissLength = 100.f;
constexpr float kLineSeconds = 2.f;
constexpr int kCircleSegments = 8;

Color ColorFor(bool hasGround)
{
    return hasGround ? Color{0.f, 1.f, 0.f} : Color{1.f, 0.f, 0.f};
}

void DrawLoop(std::span<const Vec3> points, const Color& color)
{
    // The modulo joins the last point to the first and closes the loop.
    for (size_t i = 0; i < points.size(); ++i)
        DebugLines::Add(points[i], points[(i + 1) % points.size()], color, kLineSeconds);
}

// In order round the rectangle.
std::array<Vec3, 4> CornersAround(const Vec3& center, const Vec3& size)
{
    // Half the size along each axis. The corners must follow one another round the edge, because
    // DrawLoop joins neighbours and would otherwise draw the diagonals.
    const Vec3 x = kRight * size.x / 2.f;
    const Vec3 z = kForward * size.z / 2.f;
    return {center - x - z, center + x - z, center + x + z, center - x + z};
}

} // namespace

void GroundChecker::OnCreate()
{
    Pool::Set(this);
    EventDispatcher::RegisterListener(this, EventList::GamePlay::ON_LEVEL_DEBUG_LOADED,
                                      &GroundChecker::OnLevelDebugLoaded);
}

void GroundChecker::OnLevelDebugLoaded()
{
    _currentYieldWait.isKeepWaiting = false;
}

void GroundChecker::BulkValidateGround(int start, int end)
{
    if (_isBulkChecking)
        return Log::Warning("A ground check is running already");
    StartRoutine(IEBulkCheckGround(start, end));
}

// `start` itself is not checked: 0 and 3 give levels 1, 2 and 3.
Routine GroundChecker::IEBulkCheckGround(int start, int end)
{
    _isBulkChecking = true;
    // Each jump overwrites the player's level, so it has to be kept before the loop for the last
    // jump to restore it.
    _cachedLevelBeforeDebug = playerData().level;
    std::vector<int> errorLevels;
    for (int level = start + 1; level <= end; ++level)
    {
        // Raised before the jump, so that a loaded event arriving during it is not overwritten.
        _currentYieldWait.isKeepWaiting = true;
        JumpToLevel(level);
        co_await NextFrame();
        Log::Error("Start checking level {}", level);
        // At a level a frame, the probes of earlier levels would pile up to millions of lines.
        DebugLines::Clear();
        CheckGroundForObjects();
        // A level that has not reported by now could not be loaded, and never will.
        if (_currentYieldWait.isKeepWaiting || !invalidObjects.empty())
            errorLevels.push_back(level);
    }

    if (errorLevels.empty())
        Log::Error("ALL LEVELS HAVE VALID GROUND");
    else
        Log::Error("Level Error {} - {}: {}", start + 1, end, ToJsonText(errorLevels));
    Log::Error("Completed Bulk Check");
    _isBulkChecking = false;
    JumpToLevel(_cachedLevelBeforeDebug);
}

void GroundChecker::CheckGroundForObjects()
{
    invalidObjects.clear();
    // An item without an active collider is passed over and does not count as invalid.
    for (BaseItem* item : itemHolder->GetAllInChildren<BaseItem>())
        if (SceneObject* solid = FindFirstActiveChildWithCollider(item->object()))
            PerformGroundCheck(*solid);
}

SceneObject* GroundChecker::FindFirstActiveChildWithCollider(SceneObject& parent)
{
    const Collider* collider = parent.activeSelf() ? parent.GetInChildren<Collider>() : nullptr;
    return collider ? &collider->object() : nullptr;
}

void GroundChecker::PerformGroundCheck(SceneObject& obj)
{
    const Bounds bounds = obj.Require<Collider>().bounds();
    // An item 2 units wide gets a footprint of 1.7, so its corner probes stand 0.85 from the
    // centre. The height keeps its full size, which DrawDebugBounds needs to find the underside.
    const Vec3 footprint = bounds.size() * Vec3(HORIZONTAL_OFFSET_DECREASE, 1.f, HORIZONTAL_OFFSET_DECREASE);
    const Vec3 above = bounds.center() + kUp * kProbeHeight;

    // The centre and all four corners must find ground for the item to pass.
    bool hasGround = Probe(above);
    for (const Vec3& corner : CornersAround(above, footprint))
        hasGround &= Probe(corner);
    DrawDebugBounds(bounds.center(), footprint, hasGround);
    if (!hasGround)
        invalidObjects.push_back(obj);
}

bool GroundChecker::Probe(const Vec3& origin) const
{
    const Ray down{origin, -kUp};
    // `groundValidatorLayer` alone decides what counts as ground here.
    const auto hit = Physics::SphereCast(down, SPHERE_RADIUS, Physics::kAnyDistance, groundValidatorLayer);
    const Color color = ColorFor(hit.has_value());
    DebugLines::Add(origin, down.PointAt(hit ? hit->distance : kMissLength), color, kLineSeconds);
    DrawDebugSphere(origin, color);
    if (hit)
        DrawDebugSphere(down.PointAt(hit->distance), color);
    return hit.has_value();
}

void GroundChecker::DrawDebugSphere(const Vec3& center, const Color& color)
{
    // Three circles, one in each plane through the centre, stand in for the sphere. With 8
    // segments the points are 45 degrees apart.
    for (const auto& [u, v] : {std::pair{kRight, kUp}, {kRight, kForward}, {kUp, kForward}})
    {
        std::array<Vec3, kCircleSegments> circle;
        for (int i = 0; i < kCircleSegments; ++i)
        {
            const float angle = 2.f * kPi * static_cast<float>(i) / kCircleSegments;
            circle[i] = center + (u * std::cos(angle) + v * std::sin(angle)) * SPHERE_RADIUS;
        }
        DrawLoop(circle, color);
    }
}

void GroundChecker::DrawDebugBounds(const Vec3& center, const Vec3& size, bool hasGround)
{
    // Half the height down from the centre, so the rectangle lies at the underside of the bounds.
    DrawLoop(CornersAround(center - kUp * size.y / 2.f, size), ColorFor(hasGround));
}

} // namespace Vexlo
