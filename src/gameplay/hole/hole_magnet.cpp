#include "gameplay/hole/hole_magnet.h"

#include "engine/physics/rigid_body.h"
#include "gameplay/hole/hole.h"
#include "gameplay/items/bomb_item.h"
#include "gameplay/items/coin_item.h"

namespace Vexlo
{
namespace
{

constexpr float kDownSpeed = 5.f; // units a second, for items that are over the opening

} // namespace

void HoleMagnet::OnCreate()
{
    m_Hole = object().GetInParent<Hole>();
}

void HoleMagnet::OnTriggerStay(Collider& other)
{
    RigidBody* body = other.object().tag() == BaseItem::kColliderTag ? other.attachedBody() : nullptr;
    if (!body || body->object().name().find(BombItem::kId) != std::string::npos)
        return;
    const BaseItem* item = body->object().Get<BaseItem>();
    if (!item)
        return;

    body->SetKinematic(false);
    Vec3 velocity = (object().position() - other.object().position()) * m_Hole->Settings().magnetForce;
    velocity.y = item->GetCurrentState() == BaseItem::State::Collectable ? -kDownSpeed : body->velocity().y;
    body->SetVelocity(velocity);
}

} // namespace Vexlo
