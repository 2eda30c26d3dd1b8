/*
 * Listens for the event that names a new camera target and hands the target and distance from its
 * payload to mainCamera.
 */
#include "gameplay/camera/camera_controller.h"

#include "core/events/event_dispatcher.h"
#include "engine/render/virtual_camera.h"
#include "gameplay/camera/update_camera_target.h"

namespace Vexlo
{

void CameraController::OnCreate()
{
    EventDispatcher::RegisterListener(this, EventList::GamePlay::UPDATE_CAMERA_TARGET,
                                      &CameraController::OnUpdateCameraTarget);
}

void CameraController::OnUpdateCameraTarget(const Payload& payload)
{
    const auto* update = payload.TryAs<UpdateCameraTarget>();
    // A payload of another type leaves the camera as it was.
    if (!update)
        return;
    mainCamera->follow = update->target;
    // Without framing only the target changes.
    if (mainCamera->framing)
        mainCamera->framing->distance = update->cameraDistance;
}

} // namespace Vexlo
