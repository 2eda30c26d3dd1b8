#include "app/scene/game_scene.h"

#include "engine/scene/scene.h"

namespace Vexlo
{

void BuildWorld() {}

} // namespace Vexlo
