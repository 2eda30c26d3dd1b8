/*
 * Converts between an object's local placement and the world. A change to the local values ends in
 * Moved, which marks the cached matrices below it stale and then tells the components that asked.
 * The matrix is worked out again only when read, while world rotation, scale and inverse points
 * walk up the parents without it.
 */
#include "engine/scene/scene_object.h"

namespace Engine
{

void SceneObject::SetLocalPosition(const Vec3& position)
{
    // The exchange hands back the old value and the member is read afterwards, so setting an equal
    // position calls nobody.
    if (std::exchange(m_LocalPosition, position) != m_LocalPosition)
        Moved();
}

void SceneObject::SetLocalRotation(const Quat& rotation)
{
    if (std::exchange(m_LocalRotation, rotation) != m_LocalRotation)
        Moved();
}

void SceneObject::SetLocalScale(const Vec3& scale)
{
    if (std::exchange(m_LocalScale, scale) != m_LocalScale)
        Moved();
}

Quat SceneObject::rotation() const
{
    return m_Parent ? m_Parent->rotation() * m_LocalRotation : m_LocalRotation;
}

Vec3 SceneObject::lossyScale() const
{
    const Vec3 outer = m_Parent ? m_Parent->lossyScale() : Vec3(1.f);
    if (outer == Vec3(outer.x) || m_LocalRotation == kNoRotation)
        return outer * m_LocalScale;
    // Turned inside an uneven stretch, each axis takes the stretch of the direction it now points in.
    const glm::mat3 axes = glm::mat3_cast(m_LocalRotation);
    // With an outer scale of (2, 1, 1) and a quarter turn about z, local x points along y and gets
    // 1, while local y points along x and gets 2.
    return Vec3(glm::length(outer * axes[0]), glm::length(outer * axes[1]), glm::length(outer * axes[2])) *
           m_LocalScale;
}

// Needs a parent, as do the other setters that take world values.
void SceneObject::SetPosition(const Vec3& position)
{
    SetLocalPosition(m_Parent->InverseTransformPoint(position));
}

void SceneObject::SetRotation(const Quat& rotation)
{
    SetLocalRotation(glm::conjugate(m_Parent->rotation()) * rotation);
}

void SceneObject::SetPositionAndRotation(const Vec3& position, const Quat& rotation)
{
    SetLocalPlacement(position, rotation);
    Moved();
}

const Mat4& SceneObject::worldMatrix() const
{
    // The parent is brought up to date as well, so a read leaves no fresh object below a stale
    // one; InvalidateMatrices relies on that to stop early.
    if (std::exchange(m_IsMatrixStale, false))
    {
        const Mat4 local = Compose(m_LocalPosition, m_LocalRotation, m_LocalScale);
        m_WorldMatrix = m_Parent ? m_Parent->worldMatrix() * local : local;
    }
    return m_WorldMatrix;
}

Vec3 SceneObject::InverseTransformPoint(const Vec3& world) const
{
    const Vec3 inParent = m_Parent ? m_Parent->InverseTransformPoint(world) : world;
    // As for most holders, whose children physics places at every step.
    if (m_LocalRotation == kNoRotation && m_LocalScale == Vec3(1.f))
        return inParent - m_LocalPosition;
    const Vec3 scaled = glm::conjugate(m_LocalRotation) * (inParent - m_LocalPosition);
    // Dividing by a zero scale gives infinity or NaN, and the boolean mix replaces that axis with
    // 0 instead of blending it.
    return glm::mix(scaled / m_LocalScale, Vec3(0.f), glm::equal(m_LocalScale, Vec3(0.f)));
}

// Leaves the matrices and listeners alone, so the caller must follow it with Moved.
void SceneObject::SetLocalPlacement(const Vec3& worldPosition, const Quat& worldRotation)
{
    m_LocalPosition = m_Parent->InverseTransformPoint(worldPosition);
    m_LocalRotation = glm::conjugate(m_Parent->rotation()) * worldRotation;
}

void SceneObject::Moved()
{
    // The whole subtree goes stale first, so a callback that reads any matrix in it gets the new
    // placement.
    InvalidateMatrices();
    AnnounceMove();
}

void SceneObject::InvalidateMatrices()
{
    // All below a stale object are stale already.
    if (!std::exchange(m_IsMatrixStale, true))
        for (const auto& child : m_Children)
            child->InvalidateMatrices();
}

void SceneObject::AnnounceMove()
{
    for (size_t i = 0; i < m_Components.size(); ++i)
        if (m_Components[i]->Wants(Hook::TransformChanged))
            m_Components[i]->OnTransformChanged();
    for (size_t i = 0; i < m_Children.size(); ++i)
        m_Children[i]->AnnounceMove();
}

} // namespace Engine
