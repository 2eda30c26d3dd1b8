/*
 * Looks up a level's physics layers by name and decides which of them collide. Items on the ground
 * and items over the opening differ by layer: the ground meets the one, the well the other.
 */
#include "gameplay/hole/game_layers.h"

#include "engine/physics/physics.h"

namespace Vexlo::GameLayers
{

using namespace Engine;

// clang-format off
int Ground() { return Layers::Named("Ground"); }
int Wall() { return Layers::Named("Wall"); }
int Water() { return Layers::Named("Water"); }
int MainWorld() { return Layers::Named("MainWorld"); }
int Hole() { return Layers::Named("Hole"); }
int HoleWell() { return Layers::Named("HoleWell"); }
int HoleSensor() { return Layers::Named("HoleSensor"); }
int HoleBody() { return Layers::Named("HoleBody"); }
// clang-format on

void SetUpCollisions()
{
    // Clears all pairs first, so the lists below are the full set of what meets. Starting b at a
    // visits a pair once.
    for (int a = 0; a < Layers::kCount; ++a)
        for (int b = a; b < Layers::kCount; ++b)
            Physics::SetLayersCollide(a, b, false);

    const auto meets = [](int layer, std::initializer_list<int> others) {
        for (const int other : others)
            Physics::SetLayersCollide(layer, other, true);
    };
    // Thrown pickups are on the default layer.
    for (const int item : {Layers::kDefault, MainWorld(), Hole()})
        meets(item, {Layers::kDefault, MainWorld(), Hole(), Wall(), Water(), HoleSensor()});
    meets(Ground(), {Layers::kDefault, MainWorld()});
    meets(HoleWell(), {Hole()});
    // Walls and water stop the movement body, while items do not push it.
    meets(HoleBody(), {Wall(), Water()});
}

} // namespace Vexlo::GameLayers
