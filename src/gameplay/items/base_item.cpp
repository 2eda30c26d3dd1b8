/*
 * Carries an item from loading to its end in the hole. LoadData prepares a new or reused object;
 * entering and leaving the hole's trigger then switches its state, and with it the collision layer
 * of the object and its listed collider nodes. OnCollected reports the item, lets it sink without
 * colliders and recycles it later. Apart from that, a boundary can push the item with a per-frame
 * routine, which makes the body kinematic until DisableMoveBack.
 */
#include "gameplay/items/base_item.h"

#include "core/events/event_dispatcher.h"
#include "core/helpers/renderer_extension.h"
#include "core/helpers/ui_extension.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object_pool.h"
#include "engine/tween/tween.h"
#include "gameplay/hole/game_layers.h"
#include "gameplay/items/collect_item_data.h"
#include "gameplay/items/item_definition.h"

namespace Vexlo
{
namespace
{

constexpr float kSinkSpeed = 10.f;   // units a second
constexpr float kRecycleDelay = 3.f; // seconds of real time

} // namespace

BaseItem* BaseItem::Of(const Collider& collider)
{
    return collider.object().tag() == kColliderTag ? collider.object().GetInParent<BaseItem>() : nullptr;
}

void BaseItem::LoadData(const Vexlo::ItemData& itemData, std::shared_ptr<Vexlo::ItemDefinition> definition)
{
    if (!rb)
        rb = object().Get<RigidBody>();
    // The list is built once. A reused object finds it filled and only needs the colliders back
    // that its last collection switched off.
    if (itemColliders.empty())
        ListColliders(object());
    else
        EnableListedColliders();
    if (!myRenderer)
        myRenderer = object().GetInChildren<MeshRenderer>();

    object().SetPositionAndRotation(itemData.position, FromEuler(itemData.eulerAngle));
    object().SetLocalScale(itemData.localScale);
    rb->SetKinematic(itemData.isStartKinematic);

    _isCollected = false;
    _isForceMovingBack = false;
    m_MoveBack.Stop();
    m_ItemData = itemData;
    m_ItemDefinition = std::move(definition);
}

void BaseItem::ListColliders(SceneObject& node)
{
    // A parent is listed for a collider further down too, so a listed node need not have one of
    // its own, which is why EnableListedColliders checks.
    if (node.tag() == kColliderTag || node.GetInChildren<Collider>())
    {
        node.SetTag(kColliderTag);
        itemColliders.push_back(node);
    }
    for (int i = 0; i < node.childCount(); ++i)
        if (node.child(i).activeSelf())
            ListColliders(node.child(i));
}

void BaseItem::EnableListedColliders()
{
    for (const Ref<SceneObject>& node : itemColliders)
        if (Collider* collider = node->Get<Collider>())
            collider->SetEnabled(true);
}

void BaseItem::OnStart()
{
    if (!m_ItemDefinition)
        m_ItemDefinition = itemDefinition;
}

void BaseItem::OnDisable()
{
    // Only a collected item has the call pending, and a level's many others need not search for it.
    if (_isCollected)
        Tween::Kill(RecycleTweenId());
}

void BaseItem::OnCollected(const Vec3& position)
{
    // A missing definition throws here, before anything about the item has changed. The id comes
    // from the level data, the experience from the definition.
    RaiseCollected(m_ItemData.itemId, RequireDefinition().exp, position);
    Rb().SetVelocity(-kUp * kSinkSpeed);
    DisableAllCollider();
    _isCollected = true;
    // Unscaled, so a paused or slowed game does not delay it. OnDisable kills it by this id, or it
    // could recycle an object already in use again.
    Tween::DelayedCall(this, kRecycleDelay, [this] { ObjectPool::Recycle(object()); }).Unscaled().Id(RecycleTweenId());
}

void BaseItem::RaiseCollected(std::string itemId, int xp, const Vec3& position)
{
    const CollectItemData data{.itemID = std::move(itemId), .position = position, .xp = xp};
    // A listener that fails must not leave the item in the level, to be reported again.
    Log::Guarded([&] { EventDispatcher::RaiseEvent(EventList::GamePlay::COLLECT_ITEM, data); });
}

void BaseItem::DisableAllCollider()
{
    for (Collider* collider : object().GetAllInChildren<Collider>())
        collider->SetEnabled(false);
}

void BaseItem::OnBecomeCollectable()
{
    Rb().SetKinematic(false);
}

void BaseItem::ChangeState(State newState)
{
    // The new state is stored before the layer and the hook, so OnBecomeCollectable already sees
    // it. Going from None to Idle changes no layer.
    const State oldState = std::exchange(m_CurrentState, newState);
    if (oldState == newState)
        return;
    if (oldState == State::Collectable)
        SetLayer(LayerMainWorld());
    if (newState == State::Collectable)
    {
        SetLayer(LayerHole());
        OnBecomeCollectable();
    }
}

void BaseItem::SetLayer(int layer)
{
    object().SetLayer(layer);
    for (const Ref<SceneObject>& node : itemColliders)
        node->SetLayer(layer);
}

void BaseItem::SetMoveBack(const Vec3& direction, SceneObject& boundary)
{
    // The first boundary keeps hold: a later call, even from another one, changes neither the
    // direction nor the owner.
    if (std::exchange(_isForceMovingBack, true))
        return;
    Rb().SetKinematic(true);
    _directionMoveBack = direction;
    _colliderForcedMoveBack = boundary;
    m_MoveBack = StartRoutine(IEMoveBack());
}

// A routine and not an update, which every resting item would pay for.
Routine BaseItem::IEMoveBack()
{
    while (true)
    {
        co_await NextFrame();
        // A unit direction moves the item 0.2 units in a frame of 0.02 seconds. If the body turns
        // dynamic meanwhile, as OnBecomeCollectable makes it, the push pauses but the routine
        // lives on.
        if (Rb().isKinematic() && _colliderForcedMoveBack)
            object().SetPosition(object().position() + _directionMoveBack * (Time::deltaTime() * SPEED_MOVE_BACK));
    }
}

void BaseItem::DisableMoveBack(const SceneObject& boundary)
{
    // Only the boundary that began the push ends it, unless the stored reference is empty; then
    // any may.
    if (!_isForceMovingBack || (_colliderForcedMoveBack && _colliderForcedMoveBack != &boundary))
        return;
    m_MoveBack.Stop();
    Rb().SetKinematic(false);
    _isForceMovingBack = false;
    _directionMoveBack = Vec3(0.f);
    _colliderForcedMoveBack = nullptr;
}

const std::string& BaseItem::GetItemId() const
{
    return RequireDefinition().id;
}

const Sprite& BaseItem::GetIcon() const
{
    return RequireDefinition().icon;
}

const ItemDefinition& BaseItem::RequireDefinition() const
{
    if (!m_ItemDefinition)
        throw std::logic_error(object().name() + " has no item definition");
    return *m_ItemDefinition;
}

bool BaseItem::IsInScreen(const Camera* camera) const
{
    return myRenderer && RendererExtension::IsInClipView(*myRenderer, camera);
}

RigidBody& BaseItem::Rb() const
{
    return rb ? *rb : object().Require<RigidBody>();
}

int BaseItem::LayerMainWorld()
{
    return GameLayers::MainWorld();
}

int BaseItem::LayerHole()
{
    return GameLayers::Hole();
}

std::string BaseItem::RecycleTweenId() const
{
    return UIExtension::GetSuffixedTweenId(object(), "recycle");
}

} // namespace Vexlo
