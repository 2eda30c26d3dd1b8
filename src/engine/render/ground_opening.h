#pragma once

#include "engine/render/drawable.h"

namespace Engine
{

// Cuts a round opening in the floor under its object. What lies below the floor is seen through it and nowhere else.
// Give it a wall with a mesh of `DrawStage::InsideOpening`. The lengths scale with the object.
class GroundOpening : public Drawable
{
public:
    float radius = 0.5f;
    float surroundRadius = 1.f; // meshes of `DrawStage::AroundOpening` are cut off beyond it
    float darkDepth = 1.f;      // things that have sunk this far have faded to black

    void Draw(RenderFrame& frame) override;
};

} // namespace Engine
