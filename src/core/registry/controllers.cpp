/*
 * Keeps the controllers' registry in the run state and can file a controller there under its
 * dynamic class.
 */
#include "core/registry/controllers.h"

#include "platform/run_state.h"

namespace Vexlo::Controllers
{
namespace
{

struct ControllerRegistry : TypeRegistry
{};

} // namespace

TypeRegistry& Detail::Registry()
{
    return Platform::RunState<ControllerRegistry>();
}

void AddAsOwnType(Component& controller)
{
    // Casting to `void*` yields the address of the most derived object, which the `static_cast` in
    // `Get` relies on.
    Detail::Registry().SetComponent(typeid(controller), &controller, dynamic_cast<void*>(&controller));
}

} // namespace Vexlo::Controllers
