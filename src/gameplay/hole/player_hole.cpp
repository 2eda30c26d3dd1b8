/*
 * Turns to face the direction of movement and tells items when they are wholly inside the trigger
 * and when they leave it.
 */
#include "gameplay/hole/player_hole.h"

#include "gameplay/items/base_item.h"

namespace Vexlo
{

void PlayerHole::SetStartPosition(const Vec3& position)
{
    object().SetPosition(position);
}

void PlayerHole::Move(const Vec2& direction)
{
    const Vec3 heading = kForward * direction.y + kRight * direction.x;
    // A zero direction has no heading, so the last rotation stays.
    if (glm::length(heading) > 0.f)
        object().SetRotation(LookRotation(heading));
}

bool PlayerHole::IsColliderCompletelyInTrigger(const Bounds& triggerBounds, const Bounds& otherBounds)
{
    // Two opposite corners are enough, as both boxes lie along the axes.
    return triggerBounds.Contains(otherBounds.min) && triggerBounds.Contains(otherBounds.max);
}

void PlayerHole::OnTriggerEnter(Collider& /*other*/)
{
    Log::Error("trigger enter");
}

void PlayerHole::OnTriggerStay(Collider& other)
{
    // Checked at every step, since an item that has just entered still sticks out.
    // EnterHoleTrigger is therefore called again for as long as it fits.
    BaseItem* item = other.object().Get<BaseItem>();
    if (item && IsColliderCompletelyInTrigger(triggerCollider->bounds(), other.bounds()))
        item->EnterHoleTrigger();
}

void PlayerHole::OnTriggerExit(Collider& other)
{
    if (BaseItem* item = other.object().Get<BaseItem>())
        item->ExitHoleTrigger();
}

} // namespace Vexlo
