/*
 * Ties a scene object to a simulated body and tells the game's changes apart from those of
 * physics. `m_Shown` holds the pose last written to or read from the object, and a difference from
 * it counts as the game's doing. Changes wait on the physics scene's list until `TakePlacement`
 * and `TakeTarget` hand them to the world; after a step, `Show` writes the result back.
 */
#include "engine/physics/rigid_body.h"

#include "engine/loop/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_scene.h"
#include "engine/scene/scene_object.h"

namespace Engine
{
using Simulation::Motion;
using Simulation::Pose;

namespace
{

// Going through a parent's frame and back is not exact.
constexpr float kRounding = 1e-4f;

Simulation::World& world()
{
    return PhysicsScene::Get().world();
}

} // namespace

RigidBody::RigidBody() : m_Body(std::make_unique<Simulation::Body>())
{
    m_Body->owner = this;
}

RigidBody::~RigidBody()
{
    world().Remove(*m_Body);
}

void RigidBody::SetKinematic(bool isKinematic)
{
    // While the body is not running only the flag changes, and `OnEnable` applies it.
    if (std::exchange(m_IsKinematic, isKinematic) == isKinematic || !isRunning())
        return;
    m_Target.reset();
    if (isKinematic)
        world().MakeKinematic(*m_Body);
    else
        world().MakeDynamic(*m_Body);
}

void RigidBody::SetMass(float mass)
{
    // Written this way round, the test also rejects NaN.
    if (!(mass > 0.f))
        throw std::invalid_argument("A body's mass must be positive");
    m_Body->mass = mass;
}

void RigidBody::SetUseGravity(bool useGravity)
{
    m_Body->gravityScale = useGravity ? 1.f : 0.f;
    WakeUp();
}

void RigidBody::SetConstraints(BodyConstraints constraints)
{
    m_Body->linearFactor.y = constraints.freezeHeight ? 0.f : 1.f;
    m_Body->angularFactor = Vec3(constraints.freezeRotation ? 0.f : 1.f);
}

Vec3 RigidBody::velocity() const
{
    return m_Body->velocity;
}

void RigidBody::SetVelocity(const Vec3& velocity)
{
    if (m_IsKinematic)
        return;
    m_Body->velocity = velocity;
    // Setting a velocity of zero leaves a resting body at rest.
    if (velocity != Vec3(0.f))
        WakeUp();
}

Vec3 RigidBody::position()
{
    // A placing by the game that is still waiting is taken over first, so a dynamic body answers
    // with its new position. A kinematic one keeps answering with that of the last step.
    if (!m_IsPlaced || (m_IsListed && !m_IsKinematic))
        TakePlacement();
    return m_Body->pose.position;
}

void RigidBody::SetPosition(const Vec3& position)
{
    m_Target.reset();
    object().SetPosition(position);
    // Noted as shown, so that `TakePlacement` does not take this for another change.
    m_Shown.position = position;
    world().Teleport(*m_Body, {position, m_Body->pose.rotation});
    // Without this the object would be shown gliding over from its old place.
    m_Body->previousPose = m_Body->pose;
}

void RigidBody::MovePosition(const Vec3& position)
{
    if (!m_IsKinematic)
        return SetPosition(position);
    m_Target = position;
    MarkChanged();
}

bool RigidBody::isAwake() const
{
    return m_Body->motion == Motion::Awake;
}

void RigidBody::WakeUp()
{
    world().Wake(*m_Body);
}

void RigidBody::OnEnable()
{
    if (m_IsKinematic)
        world().MakeKinematic(*m_Body);
    else
        world().MakeDynamic(*m_Body);
    MarkChanged();
    ReportColliders();
}

void RigidBody::OnDisable()
{
    world().Remove(*m_Body);
    // The next enabling then takes the object's whole pose, however small the difference.
    m_IsPlaced = false;
    m_Target.reset();
    // Colliders that stay active must leave this body and become scenery.
    if (object().activeInHierarchy())
        ReportColliders();
}

void RigidBody::OnTransformChanged()
{
    if (!PhysicsScene::Get().isPlacingObjects())
        MarkChanged();
}

void RigidBody::MarkChanged()
{
    if (isRunning() && !std::exchange(m_IsListed, true))
        PhysicsScene::Get().NoteChanged(*this);
}

void RigidBody::ReportColliders()
{
    for (Collider* collider : object().GetAllInChildren<Collider>())
        collider->MarkChanged();
}

// The object lags behind the body, so only what the game really changed is taken over.
void RigidBody::TakePlacement()
{
    const Pose seen{object().position(), object().rotation()};
    Pose pose = m_Body->pose;
    const bool isNew = !std::exchange(m_IsPlaced, isRunning());
    // If the body is at x = 5 and its object is shown at 4.9, a game that only turns the object
    // leaves 4.9 equal to `m_Shown`, and the body keeps its 5. A waiting target overrules a
    // changed position, but not a changed rotation.
    if (isNew || (!m_Target && glm::distance(seen.position, m_Shown.position) > kRounding))
        pose.position = seen.position;
    if (isNew || glm::length(seen.rotation - m_Shown.rotation) > kRounding)
        pose.rotation = seen.rotation;

    m_Shown = seen;
    if (pose != m_Body->pose)
        world().Teleport(*m_Body, pose);
}

void RigidBody::TakeTarget()
{
    // The target is cleared as it is read, so it drives a single step.
    if (const auto target = std::exchange(m_Target, {}))
        world().Move(*m_Body, *target, Time::kFixedDeltaTime);
}

void RigidBody::Show(const Pose& pose)
{
    m_Shown = pose;
    object().SetPositionAndRotation(pose.position, pose.rotation);
}

} // namespace Engine
