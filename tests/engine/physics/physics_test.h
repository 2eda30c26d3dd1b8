#pragma once

#include "engine/engine_test.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"

namespace Engine
{

// A floor at y = 0, and ways to put things on it. Every body's origin is at its base.
class PhysicsTest : public EngineTest
{
protected:
    PhysicsTest() { AddFloor(); }

    void AddFloor() { m_Floor = Scene::Create("floor").Add<Collider>(CollisionShape::Box({100.f, 2.f, 100.f}, -kUp)); }

    static RigidBody& AddBody(const CollisionShape& shape, const Vec3& position)
    {
        SceneObject& object = Scene::Create("body");
        object.SetPosition(position);
        object.Add<Collider>(shape);
        return object.Add<RigidBody>();
    }

    // Of shapes half a unit high, from the bottom up.
    static std::vector<RigidBody*> AddTower(const CollisionShape& shape, int height, Vec3 base = Vec3(0.f))
    {
        std::vector<RigidBody*> tower;
        for (int i = 0; i < height; ++i)
            tower.push_back(&AddBody(shape, base + kUp * (0.5f * static_cast<float>(i))));
        return tower;
    }

    const CollisionShape m_Cube = CollisionShape::Box(Vec3(0.5f), kUp * 0.25f);
    const CollisionShape m_Can = CollisionShape::Cylinder(0.3f, 0.5f, kUp * 0.25f);
    const CollisionShape m_Ball = CollisionShape::Sphere(0.25f, kUp * 0.25f);
    Ref<Collider> m_Floor;
};

} // namespace Engine
