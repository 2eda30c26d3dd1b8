#pragma once

#include "engine/canvas/canvas_element.h"

#include <span>

namespace Engine
{
class DrawList2D;
}

// All canvases together. Drawing and hit tests go by the same list, so what is seen on top is what is pressed.
namespace Engine::CanvasSystem
{

struct Entry
{
    CanvasElement* element = nullptr;
    CanvasContext context;
    size_t sequence = 0; // its place in the walk over the trees
};

// Every running element of every canvas, bottom first. Good until the next call, or until the scene changes.
std::span<const Entry> Collect();

// The triangles of the whole UI, good until the next call.
const DrawList2D& Draw();

// For `Canvas`.
void Register(Canvas& canvas);

// For the frame loop, before the updates.
void BeginFrame();

} // namespace Engine::CanvasSystem
