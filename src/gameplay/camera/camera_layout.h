#pragma once

#include "core/prelude.h"

namespace Vexlo
{

class CameraController;

// Puts the real camera and the virtual ones of play and of the home screen under `parent`. The home camera starts
// switched off, and leads whenever it is on. Call it inside `Scene::Build`.
CameraController& BuildCameras(SceneObject& parent);

} // namespace Vexlo
