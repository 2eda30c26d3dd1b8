#include "core/helpers/camera_helper.h"

#include "engine/render/camera.h"
#include "platform/run_state.h"

namespace Vexlo
{

CameraHelper& CameraHelper::Get()
{
    return Platform::RunState<CameraHelper>();
}

void CameraHelper::SetMainCam(Camera* camera)
{
    const float height = camera ? GetCamHeight(*camera) : 0.f;
    const float width = camera ? GetCamWidth(*camera) : 0.f;
    Get() = {camera, height, height / 2.f, width, width / 2.f};
}

float CameraHelper::GetCamHeight(const Camera& camera)
{
    return 2.f * camera.orthographicSize;
}

float CameraHelper::GetCamWidth(const Camera& camera)
{
    return GetCamHeight(camera) * camera.aspect();
}

} // namespace Vexlo
