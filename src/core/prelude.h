#pragma once

#include "engine/base/signal.h"
#include "engine/loop/time.h"
#include "engine/math/color.h"
#include "engine/scene/scene_object.h"
#include "platform/log.h"

// What all game code takes for granted.
namespace Vexlo
{

using namespace Engine;
namespace Log = Platform::Log;

} // namespace Vexlo
