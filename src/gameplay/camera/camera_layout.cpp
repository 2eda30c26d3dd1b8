#include "gameplay/camera/camera_layout.h"

#include "engine/render/camera.h"
#include "engine/render/camera_rig.h"
#include "engine/render/virtual_camera.h"
#include "gameplay/camera/camera_controller.h"

namespace Vexlo
{
namespace
{

constexpr float kPitch = 55.f; // degrees down; flatter hides the opening behind towers, steeper hides their height
// In play, the part of the picture that is to show the level rather than the sea: above the banner and the helpers, and
// below the timer and the objectives, which may stand over water.
const Rect kPlayGround{{0.f, 0.14f}, {1.f, 0.8f}};
// The part of the picture that shows the whole hole with its level and bar, wherever it goes: clear of the helper
// buttons, which reach up to 19 % of a phone's picture, of the objectives, which come down to 81 %, and of the sides.
const Rect kHoleInView{{0.03f, 0.21f}, {0.97f, 0.79f}};
constexpr float kPhoneAspect = 9.f / 16.f; // narrower screens see as far to the sides, and further up and down

VirtualCamera& AddVirtualCamera(SceneObject& parent, std::string name, int priority)
{
    SceneObject& object = parent.CreateChild(std::move(name));
    object.SetLocalEulerAngles({kPitch, 0.f, 0.f});
    auto& camera = object.Add<VirtualCamera>();
    camera.priority = priority;
    return camera;
}

} // namespace

CameraController& BuildCameras(SceneObject& parent)
{
    SceneObject& cameras = parent.CreateChild("cameras");
    SceneObject& rig = cameras.CreateChild("rig");
    rig.Add<Camera>();
    rig.Add<CameraRig>();

    auto& controller = cameras.Add<CameraController>();
    controller.mainCamera = AddVirtualCamera(cameras, "mainCamera", 0);
    controller.mainCamera->framing = Framing{.confinedPart = kPlayGround, .followedPart = kHoleInView};
    controller.mainCamera->narrowestAspect = kPhoneAspect;
    controller.homeCamera = AddVirtualCamera(cameras, "homeCamera", 1);
    controller.homeCamera->object().SetActive(false);
    return controller;
}

} // namespace Vexlo
