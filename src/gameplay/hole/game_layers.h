#pragma once

// The physics layers of a level.
namespace Vexlo::GameLayers
{

int Ground();
int Wall();
int Water();

// Items that stand on the ground.
int MainWorld();
// Items over the opening: the hole's well carries them, and the ground does not.
int Hole();

// The hole's own parts: its well, its triggers, and the body that the border stops.
int HoleWell();
int HoleSensor();
int HoleBody();

// Sets which of them meet. Call it once, before the first level.
void SetUpCollisions();

} // namespace Vexlo::GameLayers
