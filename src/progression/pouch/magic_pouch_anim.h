#pragma once

#include "core/registry/base_behaviour.h"
#include "engine/tween/tween.h"

namespace Engine
{
class RectTransform;
class SkeletonGraphic;
} // namespace Engine

namespace Vexlo
{

// The pouch that flies in at the start of a level, empties itself over the hole and flies off.
class MagicPouchAnim final : public _BaseBehaviour
{
public:
    Ref<RectTransform> midView; // The width that it crosses.
    Ref<SceneObject> pouchAnimHolder;
    Ref<RectTransform> holderPosSpawnItems; // The pickups appear on the ground under this.
    Ref<RectTransform> pivotCarAnim;        // Carries it sideways.
    Ref<SkeletonGraphic> skeletonView;
    // The skeleton's animations.
    std::string move;
    std::string drop;
    std::string moveNoItem;
    std::string stop;
    // Seconds. The pickups appear `openDuration` into `drop`.
    float moveDuration = 0.5f;
    float openDuration = 0.733f;
    float moveOutDuration = 0.3f;
    float idleDuration = 0.15f;
    Ease moveEase = Ease::OutQuad;

    std::string TWEEN_ANIM_POUCH() const;
    static std::string_view GetSkinNameByWinsStreakCount();
    static std::string_view SkinFor(int wins);

    // Starts again from the beginning. A flight that is cut short drops nothing.
    void PlayAnimation(int countWinStreak);
    void ResetAnim();

    void OnCreate() override;
    void OnDisable() override;

private:
    void OnShowAnim(int countWinStreak);
    void UpdateSkinAnim();
    static void SpawnBooster(int countWinstreak, const Vec3& posSpawnBooster);
    void OnCompleteAnimation() { SetActive(pouchAnimHolder, false); }

    Vec2 _startingPosition{0.f};
};

MagicPouchAnim& BuildMagicPouchAnim(SceneObject& parent);

} // namespace Vexlo
