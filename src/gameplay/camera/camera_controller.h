#pragma once

#include "core/registry/base_behaviour.h"

namespace Engine
{
class VirtualCamera;
}

namespace Vexlo
{

class Payload;

// Points the play camera at the hole, from as far as the hole asks.
class CameraController : public _BaseBehaviour
{
public:
    Ref<VirtualCamera> mainCamera;
    Ref<VirtualCamera> homeCamera;

    void OnCreate() override;

private:
    void OnUpdateCameraTarget(const Payload& payload);
};

} // namespace Vexlo
