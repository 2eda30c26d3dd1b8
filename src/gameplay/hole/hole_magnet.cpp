#include "gameplay/hole/hole_magnet.h"

#include "core/text/parse.h"
#include "engine/physics/rigid_body.h"
#include "gameplay/hole/hole.h"
#include "gameplay/items/bomb_item.h"
#include "gameplay/items/coin_item.h"
#include "gameplay/level/level_controller.h"

namespace Vexlo
{
namespace
{

// Units a second.
constexpr float kDownSpeed = 5.f; // for items that are over the opening
constexpr float kMaxPull = 12.f;  // faster, and what the magnet lets go of ploughs through the level

// Null for what the magnet leaves alone.
BaseItem* PulledItem(const Collider& collider)
{
    const RigidBody* body = collider.object().tag() == BaseItem::kColliderTag ? collider.attachedBody() : nullptr;
    if (!body || Contains(body->object().name(), BombItem::kId))
        return nullptr;
    return body->object().Get<BaseItem>();
}

bool IsCoinLevel()
{
    const LevelController* level = Pool::Find<LevelController>();
    return level && level->GetLevelData().levelType == LevelType::Coin;
}

} // namespace

void HoleMagnet::OnCreate()
{
    m_Hole = object().GetInParent<Hole>();
}

void HoleMagnet::OnDisable()
{
    for (const Slippery& entry : std::exchange(m_Slippery, {}))
        if (entry.collider)
            entry.collider->SetFriction(entry.ownFriction);
}

void HoleMagnet::OnTriggerEnter(Collider& other)
{
    if (!PulledItem(other) || other.friction() == 0.f)
        return;
    m_Slippery.push_back({other, other.friction()});
    other.SetFriction(0.f);
}

void HoleMagnet::OnTriggerExit(Collider& other)
{
    const auto entry =
        std::ranges::find(m_Slippery, &other, [](const Slippery& known) { return known.collider.get(); });
    if (entry == m_Slippery.end())
        return;
    other.SetFriction(entry->ownFriction);
    m_Slippery.erase(entry);
}

void HoleMagnet::OnTriggerStay(Collider& other)
{
    BaseItem* item = PulledItem(other);
    if (!item)
        return;

    if (auto* coin = dynamic_cast<CoinItem*>(item); coin && IsCoinLevel())
        coin->StopRotating();

    RigidBody& body = item->Rb();
    const Vec3 toHole = (object().position() - other.object().position()) * Vec3(1.f, 0.f, 1.f);
    const float pull = std::min(glm::length(toHole) * m_Hole->Settings().magnetForce, kMaxPull);
    const bool isOverOpening = item->GetCurrentState() == BaseItem::State::Collectable;
    // Each step's collisions turn some of the pull upwards. Kept, that would add up to a fountain.
    const float rise = isOverOpening ? -kDownSpeed : std::min(body.velocity().y, 0.f);
    body.SetKinematic(false);
    body.SetVelocity(Normalized(toHole) * pull + kUp * rise);
}

} // namespace Vexlo
