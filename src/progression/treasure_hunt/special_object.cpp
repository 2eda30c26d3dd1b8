#include "progression/treasure_hunt/special_object.h"

#include "engine/records/reflect.h"
#include "engine/scene/object_pool.h"

namespace Vexlo
{

void SpecialObject::OnCollected(const Vec3& position)
{
    Log::Info("collect a special object{}", EnumName(specialItemID));
    _isCollected = true;
    // Its one point of experience is also what it adds to the hunt.
    RaiseCollected(TreasureHunt::ItemIdOf(specialItemID), 1, position);
    DisableAllCollider();
    ObjectPool::Recycle(object());
}

} // namespace Vexlo
