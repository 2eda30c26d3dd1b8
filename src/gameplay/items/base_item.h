#pragma once

#include "core/registry/base_behaviour.h"
#include "gameplay/level/item_data.h"

namespace Engine
{
class Camera;
class Collider;
class MeshRenderer;
class RigidBody;
class Sprite;
} // namespace Engine

namespace Vexlo
{

struct ItemDefinition;

// Anything the hole can swallow. At the rim it moves to the layer that the ground does not carry; physics alone then
// decides whether it falls as far as the validator, which collects it.
class BaseItem : public _BaseBehaviour
{
public:
    enum class State
    {
        None,
        Idle,
        Collectable,
        Falling,
    };

    // The hole heeds only colliders whose object has this tag.
    static constexpr std::string_view kColliderTag = "FallingItem_Physics";
    static constexpr float SPEED_MOVE_BACK = 10.f; // units a second

    Ref<RigidBody> rb;
    std::vector<Ref<SceneObject>> itemColliders;
    Ref<MeshRenderer> myRenderer;
    // For an item that is put into the world without `LoadData`.
    std::shared_ptr<Vexlo::ItemDefinition> itemDefinition;

    // The item that a tagged collider belongs to, or null.
    static BaseItem* Of(const Collider& collider);

    // Reports the item as swallowed, and lets it sink out of the level.
    virtual void OnCollected(const Vec3& position);
    virtual void DisableAllCollider();
    virtual void LoadData(const Vexlo::ItemData& itemData, std::shared_ptr<Vexlo::ItemDefinition> definition);
    virtual void OnBecomeCollectable();

    void EnterHoleTrigger() { ChangeState(State::Collectable); }
    void ExitHoleTrigger() { ChangeState(State::Idle); }
    void ChangeState(State newState);
    void SetLayer(int layer);

    // Pushes the item along, out of the reach of physics, until the same boundary ends it.
    void SetMoveBack(const Vec3& direction, SceneObject& boundary);
    void DisableMoveBack(const SceneObject& boundary);

    State GetCurrentState() const { return m_CurrentState; }
    // These two throw for an item without a definition.
    const std::string& GetItemId() const;
    const Sprite& GetIcon() const;
    bool IsInScreen(const Camera* camera) const;

    RigidBody& Rb() const;
    const Vexlo::ItemData& ItemData() const { return m_ItemData; }
    const Vexlo::ItemDefinition* ItemDefinition() const { return m_ItemDefinition.get(); }
    MeshRenderer* MyRenderer() const { return myRenderer.get(); }
    bool IsCollected() const { return _isCollected; }
    static int LayerMainWorld();
    static int LayerHole();
    std::string RecycleTweenId() const;

    void OnStart() override;
    void OnDisable() override;

protected:
    void RaiseCollected(std::string itemId, int xp, const Vec3& position);
    void EnableListedColliders();

    bool _isCollected = false;

private:
    const Vexlo::ItemDefinition& RequireDefinition() const;
    void ListColliders(SceneObject& node);
    Routine IEMoveBack();

    Vexlo::ItemData m_ItemData;
    std::shared_ptr<Vexlo::ItemDefinition> m_ItemDefinition;
    State m_CurrentState = State::None;
    bool _isForceMovingBack = false;
    Vec3 _directionMoveBack{0.f};
    Ref<SceneObject> _colliderForcedMoveBack;
    RoutineHandle m_MoveBack;
};

} // namespace Vexlo
