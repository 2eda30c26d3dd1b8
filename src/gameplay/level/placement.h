#pragma once

#include "engine/records/json_values.h"

namespace Vexlo
{

// Three numbers of a level file. The tag keeps a rotation from being passed where a position is meant.
template <class Tag>
struct Triple
{
    float x = 0.f;
    float y = 0.f;
    float z = 0.f;

    Triple() = default;
    Triple(float xValue, float yValue, float zValue) : x(xValue), y(yValue), z(zValue) {}
    Triple(const Engine::Vec3& vector) : Triple(vector.x, vector.y, vector.z) {}

    Engine::Vec3 ToVector3() const { return {x, y, z}; }

    friend Engine::Json WriteJson(const Triple& value, Engine::JsonStyle style)
    {
        return Engine::WriteJson(value.ToVector3(), style);
    }

    friend void ReadJson(const Engine::Json& json, Triple& value, Engine::JsonStyle style)
    {
        Engine::Vec3 vector{0.f};
        Engine::ReadJson(json, vector, style);
        value = vector;
    }
};

using Position = Triple<struct PositionTag>;
using Rotation = Triple<struct RotationTag>; // Euler angles in degrees.
using Scale = Triple<struct ScaleTag>;

} // namespace Vexlo
