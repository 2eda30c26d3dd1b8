#pragma once

#include "engine/math/color.h"
#include "engine/math/math.h"

namespace Engine
{

class RenderFrame;

// Thin lines in the world, for testers and tools.
namespace DebugLines
{

// Shown for `duration` seconds of real time, and at least in this frame.
void Add(const Vec3& from, const Vec3& to, const Color& color, float duration = 0.f);
void Clear();

void Draw(RenderFrame& frame);

} // namespace DebugLines
} // namespace Engine
