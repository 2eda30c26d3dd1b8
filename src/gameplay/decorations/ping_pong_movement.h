#pragma once

#include "core/prelude.h"

namespace Vexlo
{

// Moves its object to and fro between two points of the world.
class PingPongMovement : public Component
{
public:
    Vec3 startPoint{0.f};
    Vec3 endPoint{0.f, 0.f, 10.f};
    float speed = 2.f; // one-way trips a second

    void OnUpdate() override
    {
        const double trips = glm::mod(Time::time() * speed, 2.0);
        object().SetPosition(Lerp(startPoint, endPoint, static_cast<float>(1.0 - std::abs(trips - 1.0))));
    }
};

} // namespace Vexlo
