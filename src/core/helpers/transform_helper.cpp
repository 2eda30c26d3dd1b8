#include "core/helpers/transform_helper.h"

namespace Vexlo::TransformHelper
{
namespace
{

constexpr float kTurnSpeed = 1500.f; // Degrees a second.
constexpr float kSameRotation = 0.999999f;

Vec3 With(Vec3 vector, float Vec3::* axis, float value)
{
    vector.*axis = value;
    return vector;
}

} // namespace

void SetX(SceneObject& part, float x)
{
    part.SetPosition(With(part.position(), &Vec3::x, x));
}

void SetY(SceneObject& part, float y)
{
    part.SetPosition(With(part.position(), &Vec3::y, y));
}

void SetZ(SceneObject& part, float z)
{
    part.SetPosition(With(part.position(), &Vec3::z, z));
}

void SetLocalX(SceneObject& part, float x)
{
    part.SetLocalPosition(With(part.localPosition(), &Vec3::x, x));
}

void SetLocalY(SceneObject& part, float y)
{
    part.SetLocalPosition(With(part.localPosition(), &Vec3::y, y));
}

void SetLocalZ(SceneObject& part, float z)
{
    part.SetLocalPosition(With(part.localPosition(), &Vec3::z, z));
}

void SetRotateX(SceneObject& part, float angle)
{
    part.SetEulerAngles(With(part.eulerAngles(), &Vec3::x, angle));
}

void SetRotateY(SceneObject& part, float angle)
{
    part.SetEulerAngles(With(part.eulerAngles(), &Vec3::y, angle));
}

void SetRotateZ(SceneObject& part, float angleZ)
{
    const Quat target = FromEuler(kForward * angleZ);
    const float agreement = std::abs(glm::dot(part.rotation(), target));
    if (agreement > kSameRotation)
        return part.SetRotation(target);
    const float degreesLeft = glm::degrees(2.f * std::acos(agreement));
    part.SetRotation(glm::slerp(part.rotation(), target, std::min(1.f, kTurnSpeed * Time::deltaTime() / degreesLeft)));
}

Vec3 GetSizeGridsFit(const Vec2& gridSize, int width, int height, float space)
{
    const Vec2 cells(width, height);
    return {(cells - 1.f) * space * gridSize + cells * gridSize, 0.f};
}

Vec3 GetScaleSpriteFit(const Sprite& sprite, const Vec2& gridSize, int width, int height, float space, float angleZ)
{
    Vec2 size = GetSizeGridsFit(gridSize, width, height, space);
    if (angleZ == 90.f || angleZ == 270.f || angleZ == -90.f)
        std::swap(size.x, size.y);
    return {size / sprite.size(), 1.f};
}

} // namespace Vexlo::TransformHelper
