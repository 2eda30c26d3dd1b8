/*
 * A swallowed bomb reports a fixed id and zero experience, then recycles immediately without
 * sinking.
 */
#include "gameplay/items/bomb_item.h"

#include "engine/scene/object_pool.h"

namespace Vexlo
{

void BombItem::OnCollected(const Vec3& position)
{
    RaiseCollected(std::string(kId), 0, position);
    DisableAllCollider();
    ObjectPool::Recycle(object());
}

} // namespace Vexlo
