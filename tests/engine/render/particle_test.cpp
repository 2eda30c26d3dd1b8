/*
 * Checks how many particles a simulation gives off over time, and when a stopped effect goes away.
 */
#include "engine/engine_test.h"
#include "engine/render/particle_system.h"

namespace Engine
{
namespace
{

using ParticleTest = EngineTest;

TEST_F(ParticleTest, GivesOffTheSameNumberAtAnyFrameRate)
{
    for (const int fps : {7, 60, 144})
    {
        ParticleSimulation simulation;
        // 5 at once and 20.5 over a second make 25 whole particles; delay and duration end at 1.3
        // of the 2 seconds run, and none dies before 10.
        simulation.settings = {.burst = 5, .rate = 20.5f, .duration = 1.f, .delay = 0.3f, .lifetime = 10.f};
        simulation.Play();
        for (int frame = 0; frame < 2 * fps; ++frame)
            simulation.Step(1.f / fps);
        EXPECT_EQ(simulation.particles().size(), 25u) << fps;
        EXPECT_FALSE(simulation.isEmitting());
    }
}

TEST_F(ParticleTest, AStoppedEffectFinishesBelowItsRootAndIsThenRecycled)
{
    const Ref<SceneObject> effect = Scene::Create("effect");
    auto& root = effect->Add<ParticleSystem>();
    root.recycleWhenDone = true;
    auto& smoke = effect->CreateChild("smoke").Add<ParticleSystem>();
    smoke.settings() = {.rate = 30.f, .loop = true, .lifetime = 1.f};

    root.Play();
    RunSeconds(3.f);
    ASSERT_TRUE(effect);
    root.Stop();
    RunSeconds(0.5f);
    ASSERT_TRUE(effect);
    // Smoke of rate 30 and lifetime 1 holds about 30; half a second after the stop, half of them
    // are left.
    EXPECT_NEAR(smoke.simulation().particles().size(), 15, 1);
    RunSeconds(0.6f);
    EXPECT_FALSE(effect);
}

} // namespace
} // namespace Engine
