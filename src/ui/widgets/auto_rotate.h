#pragma once

#include "core/prelude.h"

namespace Vexlo
{

// Turns its object at a steady rate.
class AutoRotate final : public Component
{
public:
    enum class spaceEnum
    {
        Local,
        World,
    };

    Vec3 rotateVector{0.f}; // degrees a second
    spaceEnum rotateSpace = spaceEnum::Local;

    void OnUpdate() override;
};

} // namespace Vexlo
