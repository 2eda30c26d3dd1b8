#include "app/scene/game_scene.h"

#include "engine/scene/scene.h"

namespace Vexlo
{

void BuildInterface() {}

} // namespace Vexlo
