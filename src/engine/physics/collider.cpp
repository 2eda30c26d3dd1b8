/*
 * Keeps a fixture in the simulation in line with a scene object's shape, scale and place. Most
 * changes are not applied at once: the collider puts itself on the physics scene's list, and
 * `Sync` later attaches, reshapes or withdraws the fixture. A change of layer and a switch-off go
 * to the world directly.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics_scene.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"

namespace Engine
{
using Simulation::Pose;

namespace
{

constexpr float kDefaultFriction = 0.6f;

Pose WorldPose(const SceneObject& object)
{
    return {object.position(), object.rotation()};
}

// From the local placements alone, so the answer is exactly the same wherever the body is.
Pose PoseOnBody(const SceneObject& object, const SceneObject& body)
{
    // Climbs from the object to the body, which must be the object itself or one of its ancestors.
    // The body's own scale comes last: a child at local (1, 0, 0) under a body of scale 2 ends at
    // (2, 0, 0).
    Pose pose;
    for (const SceneObject* node = &object; node != &body; node = node->parent())
        pose = {node->localPosition() + node->localRotation() * (pose.position * node->localScale()),
                node->localRotation() * pose.rotation};
    pose.position *= body.lossyScale();
    return pose;
}

} // namespace

Collider::Collider(CollisionShape shape, Kind kind)
    : m_Shape(std::move(shape)), m_Fixture(std::make_unique<Simulation::Fixture>())
{
    m_Fixture->owner = this;
    m_Fixture->isTrigger = kind == Kind::Trigger;
    m_Fixture->friction = kDefaultFriction;
}

Collider::~Collider()
{
    // A body refers to its fixtures by plain pointer, so this one must be detached before it is
    // freed.
    Withdraw();
}

void Collider::SetShape(CollisionShape shape)
{
    m_Shape = std::move(shape);
    MarkChanged();
}

bool Collider::isTrigger() const
{
    return m_Fixture->isTrigger;
}

float Collider::friction() const
{
    return m_Fixture->friction;
}

void Collider::SetFriction(float friction)
{
    m_Fixture->friction = friction;
}

RigidBody* Collider::attachedBody() const
{
    // While the collider is listed, its fixture may still hang on a former body, so the scene is
    // asked instead. `Sync` relies on this: the flag is cleared after it returns, not before.
    if (!m_IsListed && m_Fixture->isAttached())
        return m_Fixture->body->owner;
    RigidBody* body = object().GetInParent<RigidBody>();
    return body && body->isRunning() ? body : nullptr;
}

Bounds Collider::bounds() const
{
    const auto solid = m_Shape.AtScale(object().lossyScale());
    return solid ? solid->BoundsAt(WorldPose(object())) : Bounds{object().position(), object().position()};
}

Bounds Collider::localBounds() const
{
    const auto solid = m_Shape.AtScale(Vec3(1.f));
    return solid ? solid->BoundsAt({}) : Bounds{};
}

void Collider::OnEnable()
{
    MarkChanged();
}

void Collider::OnDisable()
{
    Withdraw();
}

void Collider::OnTransformChanged()
{
    if (!PhysicsScene::Get().isPlacingObjects())
        MarkChanged();
}

void Collider::OnParentChanged()
{
    MarkChanged();
}

void Collider::OnLayerChanged()
{
    if (m_Fixture->isAttached())
        PhysicsScene::Get().world().SetLayer(*m_Fixture, object().layer());
}

void Collider::MarkChanged()
{
    if (isRunning() && !std::exchange(m_IsListed, true))
        PhysicsScene::Get().NoteChanged(*this);
}

void Collider::Sync()
{
    // While the fixture holds its solid, `AtScale` returns that same solid for an unchanged shape
    // and scale. Comparing pointers below is therefore enough to notice new geometry.
    auto solid = isRunning() ? m_Shape.AtScale(object().lossyScale()) : nullptr;
    if (!solid)
        return Withdraw();

    RigidBody* owner = attachedBody();
    Simulation::Body& body = owner ? *owner->m_Body : SceneryBody();
    const Pose local = owner ? PoseOnBody(object(), owner->object()) : WorldPose(object());
    if (m_Fixture->body != &body)
    {
        Withdraw();
        m_Fixture->solid = std::move(solid);
        m_Fixture->local = local;
        m_Fixture->layer = object().layer();
        PhysicsScene::Get().Attach(*m_Fixture, body);
    }
    else if (solid != m_Fixture->solid || local != m_Fixture->local)
    {
        PhysicsScene::Get().world().Reshape(*m_Fixture, std::move(solid), local);
    }
}

void Collider::Withdraw()
{
    if (m_Fixture->isAttached())
        PhysicsScene::Get().Detach(*m_Fixture);
}

// It stays at the origin, and the fixture takes the object's place on it.
Simulation::Body& Collider::SceneryBody()
{
    // Made at the first need. Its owner stays null, which is how `attachedBody` comes to report
    // scenery.
    if (!m_SceneryBody)
        m_SceneryBody = std::make_unique<Simulation::Body>();
    return *m_SceneryBody;
}

} // namespace Engine
