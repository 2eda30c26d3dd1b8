/*
 * Keeps the shared objects and the record factories together in one run state, and clears them
 * separately or both at once.
 */
#include "core/registry/pool.h"

#include "platform/run_state.h"

namespace Vexlo::Pool
{
namespace
{

struct PoolState
{
    TypeRegistry objects;
    std::unordered_map<std::type_index, Detail::Factory> factories;
};

} // namespace

TypeRegistry& Detail::Registry()
{
    return Platform::RunState<PoolState>().objects;
}

std::unordered_map<std::type_index, Detail::Factory>& Detail::Factories()
{
    return Platform::RunState<PoolState>().factories;
}

bool Detail::Accepts(const void* object)
{
    // Null is refused, so both `Set` overloads leave the earlier entry in place.
    if (!object)
        Log::Error("Cannot set null object to Pool");
    return object != nullptr;
}

void SetAsOwnType(Component& component)
{
    // `Find` casts the stored address straight to the run-time class, so it must be that of the
    // whole object.
    Detail::Registry().SetComponent(typeid(component), &component, dynamic_cast<void*>(&component));
}

void ClearAll()
{
    ClearAllSingle();
    ClearAllCreate();
}

void ClearAllSingle()
{
    Detail::Registry().Clear();
}

void ClearAllCreate()
{
    Detail::Factories().clear();
}

} // namespace Vexlo::Pool
