#pragma once

#include "core/prelude.h"

namespace Engine
{
class Camera;
}

namespace Vexlo
{

// The main camera, and what an orthographic view through it spans in world units.
struct CameraHelper
{
    Ref<Camera> MainCam;
    float MainCamHeight = 0.f;
    float MainCamHalfHeight = 0.f;
    float MainCamWidth = 0.f;
    float MainCamHalfWidth = 0.f;

    // As last recorded by `SetMainCam`.
    static CameraHelper& Get();
    // Without a camera the sizes are 0.
    static void SetMainCam(Camera* camera);

    static float GetCamHeight(const Camera& camera);
    static float GetCamWidth(const Camera& camera);
};

} // namespace Vexlo
