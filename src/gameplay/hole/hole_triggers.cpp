/*
 * Turns the trigger contacts of the hole's rim, its shaft and the level's boundary into calls on
 * the touching item; a collider for which BaseItem::Of gives null is ignored.
 */
#include "gameplay/hole/hole_triggers.h"

#include "gameplay/hole/hole.h"
#include "gameplay/items/base_item.h"

namespace Vexlo
{

void HoleTrigger::OnCreate()
{
    m_Hole = object().GetInParent<Hole>();
}

void HoleTrigger::OnTriggerEnter(Collider& other)
{
    if (BaseItem* item = BaseItem::Of(other))
        item->EnterHoleTrigger();
}

void HoleTrigger::OnTriggerExit(Collider& other)
{
    if (BaseItem* item = BaseItem::Of(other))
        item->ExitHoleTrigger();
}

void HoleValidator::OnTriggerEnter(Collider& other)
{
    if (BaseItem* item = BaseItem::Of(other))
    {
        const Vec3 position = item->object().position();
        // The item keeps its own x and z, but the height is this trigger's.
        item->OnCollected({position.x, object().position().y, position.z});
    }
}

void TriggerForceMoveBack::OnTriggerExit(Collider& other)
{
    if (BaseItem* item = BaseItem::Of(other))
        item->DisableMoveBack(object());
}

} // namespace Vexlo
