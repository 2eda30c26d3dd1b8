/*
 * Copies one stored placement into an ItemData and adds the id, which the caller must pass because
 * ItemSpawnData doesn't hold it.
 */
#include "gameplay/level/level_spawn_data.h"

namespace Vexlo
{

ItemData ItemSpawnData::ToItemData(const std::string& id) const
{
    ItemData item;
    item.itemId = id;
    item.position = p.ToVector3();
    item.eulerAngle = r.ToVector3();
    item.localScale = s.ToVector3();
    item.isStartKinematic = kinematic;
    return item;
}

} // namespace Vexlo
