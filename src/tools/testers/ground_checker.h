#pragma once

#include "core/events/event_yield_wait.h"
#include "core/registry/base_behaviour.h"
#include "engine/scene/layers.h"

namespace Vexlo
{

// Finds the levels in which an item has no ground under it. It loads each through the normal level start, probes
// below every item, and shows its probes as debug lines.
class GroundChecker : public _BaseBehaviour
{
public:
    // Those that failed the latest check.
    std::vector<Ref<SceneObject>> invalidObjects;
    Ref<SceneObject> itemHolder;
    LayerMask groundValidatorLayer = 0;

    // Checks the levels from `start` + 1 to `end`, logs the result and starts the player's own level again.
    // It is refused while another check runs.
    void BulkValidateGround(int start, int end);
    bool isBulkChecking() const { return _isBulkChecking; }

    void CheckGroundForObjects();
    void PerformGroundCheck(SceneObject& obj);
    // Null when there is none on or below `parent`.
    static SceneObject* FindFirstActiveChildWithCollider(SceneObject& parent);

    static void DrawDebugSphere(const Vec3& center, const Color& color);
    static void DrawDebugBounds(const Vec3& center, const Vec3& size, bool hasGround);

private:
    void OnCreate() override;
    void OnLevelDebugLoaded();
    Routine IEBulkCheckGround(int start, int end);
    bool Probe(const Vec3& origin) const;

    int _cachedLevelBeforeDebug = 0;
    bool _isBulkChecking = false;
    EventYieldWait _currentYieldWait;
};

} // namespace Vexlo
