#pragma once

#include "core/prelude.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"

namespace Vexlo
{

// Marks for the parts of a hole that meet the ground. They have no behaviour.

class HoleGroundGlow : public Component
{
public:
    void SetMaterial(const MaterialPtr& /*material*/) {}
};

class HoleGroundTrigger : public Component, public TriggerListener
{};

} // namespace Vexlo
