#pragma once

#include "core/registry/base_behaviour.h"
#include "engine/scene/template.h"
#include "engine/tween/tween_handle.h"
#include "gameplay/hole/hole_config.h"

namespace Engine
{
class ParticleSystem;
class Text;
} // namespace Engine

namespace Vexlo
{

class BaseItem;
class HoleController;
class HoleMagnet;
class HoleXpBar;
struct MagicPouchBooster;

// The player's hole: its level, experience and size, and what it shows of helpers, bombs and pickups.
// The object's scale is the opening's diameter.
class Hole : public _BaseBehaviour
{
public:
    Ref<SceneObject> holeGraphics;
    Ref<SceneObject> holeCanvases;
    HoleConfig m_settings;
    Ref<HoleController> holeController;
    Ref<Text> txtLevel;
    Ref<HoleXpBar> xpBar;
    Ref<HoleMagnet> holeMagnet;
    Ref<ParticleSystem> levelUpVfx;
    Ref<ParticleSystem> sizeUpVfx;
    Ref<ParticleSystem> magnetVfx;
    Template exploreVfx;
    Template deathVfx;
    Ref<ParticleSystem> lightningVfx;

    int Level() const { return m_Level; }
    int Xp() const { return m_Xp; }
    const HoleConfig& Settings() const { return m_settings; }
    float Speed() const;
    // The diameter that it has or is growing to.
    float Size() const;
    float GetWorldRadius() const { return object().localScale().x / 2; }
    float baseSpeed() const { return _baseSpeed; }
    void SetBaseSpeed(float speed) { _baseSpeed = speed; }
    std::string TweenIdScale() const;
    static float CalculateIndices(float base, int level, float bias);

    void AddXp(int xp);
    // Climbs as many levels as the experience is good for, and keeps the rest.
    void SetXp(int xp, bool lerp);
    void LevelUp(int remaining, int count);
    void SetLevel(int level, bool lerpSize);
    // Until the next change of level or helper.
    void SetSize(float target, bool lerp);

    void StartScaleByHelper();
    void StopScaleByHelper();
    void StartMagnetHelper();
    void StopMagnetHelper();
    void CollectABomb();

    // The hole of a new level.
    void Reset();
    // Undoes the scale-up helper and the bomb.
    void ResetSize();
    void SetPosition(const Vec3& position);

    void ShowLevelText();
    void HideLevelText();
    // Switches the steering, not the object.
    void SetActive(bool isActive) override;
    void TurnOffAllVfx();

    void PushItemToTrackingList(BaseItem& item);
    void RemoveItemFromTrackingList(BaseItem& item);

    void OnCreate() override;

private:
    void RaiseCameraTarget();
    void PlayOnTheSpot(const Template& effect) const;
    void OnBoosterCollected(const MagicPouchBooster& booster);

    int m_Level = 1;
    int m_Xp = 0;
    float m_AdditionalSize = 0.f;
    bool m_IsScalingUp = false;
    std::vector<Ref<BaseItem>> m_CollectableItems;
    Vec3 _defaultScaleGraphic{1.f};
    Vec3 _defaultScaleCanvas{1.f};
    float _baseSpeed = 0.f;
    TweenHandle m_Vanishing;
};

} // namespace Vexlo
