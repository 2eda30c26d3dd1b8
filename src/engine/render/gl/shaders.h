#pragma once

#include "engine/render/gl/program.h"
#include "engine/render/material.h"

namespace Engine::Shaders
{

// The `layout(location)` numbers of the vertex shaders.
enum Attribute : unsigned
{
    kPosition,
    kColor,
    kNormalOrUv,
    kTint,
    kFirstRow,                        // and the two after it
    kFirstNormalTurn = kFirstRow + 3, // and the two after it
};

enum TextureUnit : int
{
    kPictureUnit,
    kShadowUnit,
};

ShaderSource ForMeshes(Shading shading);
ShaderSource ForDrawLists();
// Takes a draw list and paints a soft spot over each of its pictures.
ShaderSource ForShadows();
// Smooths the edges in a picture, drawn over the whole target: see `EdgeFilter`. Its `uWalkSteps` is this.
ShaderSource ForEdgeFilter();
inline constexpr int kEdgeWalkSteps = 10;

} // namespace Engine::Shaders
