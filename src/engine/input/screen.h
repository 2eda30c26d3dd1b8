#pragma once

#include "engine/math/math.h"

// The size in pixels of the picture that the game draws and the finger touches. The host sets it.
namespace Engine::Screen
{

Vec2Int size();
void SetSize(const Vec2Int& size);

// Width divided by height.
float aspect();

} // namespace Engine::Screen
