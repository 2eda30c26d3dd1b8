/*
 * Runs one step's contacts through Bullet's sequential impulse solver and brings the outcome back
 * to the bodies and contacts. Solve has the workspace copy awake bodies into its pool first, in
 * order, so that a body's slot finds its copy, and moving second bodies are appended behind them
 * as contacts need them. Manifold number i is built from contact number i. After the solver has
 * run, velocities, corrected poses and impulses are read back through those same indices, so
 * nothing may be reordered in between.
 */
#include "engine/physics/simulation/contact_solver.h"

#include "engine/physics/simulation/bullet_math.h"

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <deque>

namespace Engine::Simulation
{
namespace
{
btContactSolverInfo SolverSettings(float deltaTime)
{
    btContactSolverInfo settings;
    settings.m_timeStep = deltaTime;
    settings.m_numIterations = 20; // fewer lets tall stacks sway
    // Iterating stops before the 20 rounds are up once the largest squared residual is this small.
    settings.m_leastSquaresResidualThreshold = 1e-7f;
    // The impulses kept from the previous step are applied in full before the first iteration.
    settings.m_warmstartingFactor = 1.f;
    // Overlaps up to this depth are left alone, so resting contacts persist instead of breaking
    // and forming anew.
    settings.m_linearSlop = 0.003f;
    settings.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
    // Every overlap is undone by moving, never by adding speed: that is what keeps things from being launched.
    settings.m_splitImpulsePenetrationThreshold = 0.f;
    settings.m_splitImpulseTurnErp = 0.8f;
    return settings;
}

// Bullet puts a rigid body's origin at its centre of mass, so the world centre is loaded here and
// not the pose's own position. Store turns it back.
void LoadMotion(btRigidBody& target, const Body& body)
{
    target.setWorldTransform(ToBullet<btTransform>(Pose{body.worldCenter(), body.pose.rotation}));
    target.setLinearVelocity(ToBullet<btVector3>(body.velocity));
    target.setAngularVelocity(ToBullet<btVector3>(body.angularVelocity));
}

void LoadDynamic(btRigidBody& target, const Body& body)
{
    LoadMotion(target, body);
    target.setCollisionFlags(btCollisionObject::CF_DYNAMIC_OBJECT);
    target.setMassProps(body.mass, ToBullet<btVector3>(body.unitInertia * body.mass));
    target.setLinearFactor(ToBullet<btVector3>(body.linearFactor));
    target.setAngularFactor(ToBullet<btVector3>(body.angularFactor));
    // The world inertia is derived from the rotation and the mass properties, so this has to
    // follow both.
    target.updateInertiaTensor();
}

void LoadKinematic(btRigidBody& target, const Body& body)
{
    LoadMotion(target, body);
    target.setMassProps(0.f, btVector3(0.f, 0.f, 0.f));
    // Setting a mass of zero marks the body as static. The flags are replaced afterwards, because
    // the solver takes the velocity of a kinematic body into account but not that of a static one.
    target.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
    target.updateInertiaTensor();
}

// Velocity has not been integrated into the pose that comes back; it differs from the loaded one
// only by the push out of overlaps. The rotation is restored first because the position depends on
// it: with an unrotated body, a centre of mass at height 1 and a world centre at height 3, the
// position ends up at height 2.
void Store(const btRigidBody& source, Body& body)
{
    const btQuaternion rotation = source.getOrientation();
    body.pose.rotation = glm::normalize(Quat(rotation.w(), rotation.x(), rotation.y(), rotation.z()));
    body.pose.position = FromBullet(source.getCenterOfMassPosition()) - body.pose.rotation * body.centerOfMass;
    body.velocity = FromBullet(source.getLinearVelocity());
    body.angularVelocity = FromBullet(source.getAngularVelocity());
}

btManifoldPoint ToManifoldPoint(const Contact& contact, const Contact::Point& point)
{
    btManifoldPoint result({0, 0, 0}, {0, 0, 0}, ToBullet<btVector3>(point.where.normal), point.where.distance);
    result.m_positionWorldOnB = ToBullet<btVector3>(point.where.point);
    // The point on the first body is found along the normal: with the second's point at height 1,
    // an upward normal and a distance of -0.1, it lies at 0.9, inside the second.
    result.m_positionWorldOnA = ToBullet<btVector3>(point.where.point + point.where.normal * point.where.distance);
    result.m_combinedFriction = contact.friction;
    result.m_appliedImpulse = point.impulse;
    result.m_contactERP = contact.recovery;
    // Without this flag the solver passes over the contact's own recovery and uses its global
    // setting.
    result.m_contactPointFlags = BT_CONTACT_FLAG_HAS_CONTACT_ERP;
    return result;
}
} // namespace

// Bullet sees only the bodies and contacts of the present step, copied into objects that are used again and again.
struct ContactSolver::Workspace
{
    btSequentialImpulseConstraintSolver solver;
    btRigidBody immovable{0.f, nullptr, nullptr};
    // Deques, because they grow at the end without moving what they hold: the vectors below keep
    // pointers into both pools while a load is still adding to them.
    std::deque<btRigidBody> bodyPool;
    std::deque<btPersistentManifold> manifoldPool;
    std::vector<btCollisionObject*> bodies;
    std::vector<btPersistentManifold*> manifolds;
    std::vector<std::pair<const Body*, btRigidBody*>> kinematics;

    btRigidBody& AddBody()
    {
        // Clearing the flags switches off the gyroscopic force that Bullet gives a new rigid body
        // by default.
        if (bodies.size() == bodyPool.size())
            bodyPool.emplace_back(0.f, nullptr, nullptr).setFlags(0);
        btRigidBody& body = bodyPool[bodies.size()];
        body.setWorldArrayIndex(static_cast<int>(bodies.size()));
        bodies.push_back(&body);
        return body;
    }

    // Picks what the solver sees as the contact's second body: its awake copy, the shared
    // immovable body, or one kinematic copy per moving body, made at its first contact and found
    // again for later ones. With three awake bodies in slots 0 to 2, the first such copy lands at
    // index 3.
    btRigidBody& SecondBodyOf(const Contact& contact)
    {
        const Body& body = *contact.b;
        if (body.motion == Motion::Awake)
            return bodyPool[body.slot];
        if (contact.ignoresMotion || body.velocity == Vec3(0.f))
            return immovable;
        for (const auto& [known, copy] : kinematics)
            if (known == &body)
                return *copy;
        LoadKinematic(*kinematics.emplace_back(&body, &AddBody()).second, body);
        return *kinematics.back().second;
    }

    void AddManifold(const Contact& contact)
    {
        // The huge thresholds keep the solver from skipping points that still have a gap, which
        // are the ones that stop a falling body early.
        if (manifolds.size() == manifoldPool.size())
            manifoldPool.emplace_back(nullptr, nullptr, 0, BT_LARGE_FLOAT, BT_LARGE_FLOAT);
        btPersistentManifold& manifold = *manifolds.emplace_back(&manifoldPool[manifolds.size()]);
        manifold.setBodies(&bodyPool[contact.a->slot], &SecondBodyOf(contact));
        manifold.setNumContacts(static_cast<int>(contact.count));
        // A Bullet manifold has room for four points, as many as ContactPatch::kKept allows; a
        // larger kKept would write past its end.
        for (int i = 0; i < manifold.getNumContacts(); ++i)
            manifold.getContactPoint(i) = ToManifoldPoint(contact, contact.storage[i]);
    }

    void Load(std::span<Body* const> awake, std::span<const Contact> contacts)
    {
        bodies.clear();
        manifolds.clear();
        kinematics.clear();
        // This must come before the manifolds, which look up awake bodies by slot and append
        // kinematic copies behind them.
        for (const Body* body : awake)
            LoadDynamic(AddBody(), *body);
        for (const Contact& contact : contacts)
            AddManifold(contact);
    }
};

ContactSolver::ContactSolver() : m_Workspace(std::make_unique<Workspace>()) {}

ContactSolver::~ContactSolver() = default;

void ContactSolver::Solve(std::span<Body* const> awake, std::span<Contact> contacts, float deltaTime)
{
    if (contacts.empty())
        return;

    Workspace& work = *m_Workspace;
    work.Load(awake, contacts);
    work.solver.solveGroup(work.bodies.data(), static_cast<int>(work.bodies.size()), work.manifolds.data(),
                           static_cast<int>(work.manifolds.size()), nullptr, 0, SolverSettings(deltaTime), nullptr,
                           nullptr);

    // A body that is not marked as touching keeps its pose and velocity exactly, without a round
    // trip through Bullet's types.
    for (Body* body : awake)
        if (body->isTouching)
            Store(work.bodyPool[body->slot], *body);
    // ContactFinder hands these impulses to the matching points of the next step, where they
    // become the solver's starting values.
    for (size_t i = 0; i < contacts.size(); ++i)
        for (size_t point = 0; point < contacts[i].count; ++point)
            contacts[i].storage[point].impulse =
                work.manifolds[i]->getContactPoint(static_cast<int>(point)).m_appliedImpulse;
}
} // namespace Engine::Simulation
