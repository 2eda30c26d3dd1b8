#pragma once

#include "engine/mesh/mesh_shapes.h"
#include "engine/records/json_values.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace Engine
{

// Each step strays from the true shape by well under a pixel at the largest size on screen that its level is drawn
// at, so that round things keep a round outline. A level is as coarse as that allows, so the finer ones are many and
// close together, and each copy spends little more than its own size asks. A recipe names three bands of them.
enum class MeshDetail
{
    Low,      // up to 17 pixels across
    Medium21, // up to 21
    Medium26, // up to 26
    Medium32, // up to 32
    Medium36, // up to 36
    Medium,   // up to 40
    High50,   // up to 50
    High64,   // up to 64
    High80,   // up to 80
    High100,  // up to 100
    High128,  // up to 128
    High160,  // up to 160
    High,     // larger: the largest items close up, and icons
    // Never drawn: the shape that play and baking measure a model by, with figures of its own, so that no change to
    // the levels above moves what a level holds. It takes every part that is not kept to "low" or "medium".
    Gameplay
};

inline constexpr std::array kMeshDetails{
    MeshDetail::Low,     MeshDetail::Medium21, MeshDetail::Medium26, MeshDetail::Medium32, MeshDetail::Medium36,
    MeshDetail::Medium,  MeshDetail::High50,   MeshDetail::High64,   MeshDetail::High80,   MeshDetail::High100,
    MeshDetail::High128, MeshDetail::High160,  MeshDetail::High};
static_assert(std::ranges::all_of(kMeshDetails, [](MeshDetail detail) { return detail < MeshDetail::Gameplay; }),
              "the gameplay detail is drawn at no size, and lies past every level that is");

// A shape, or a group of parts, and the places where its copies stand.
struct MeshPart
{
    std::optional<MeshShape> shape;
    std::vector<MeshPart> children;
    std::vector<Mat4> copies{Mat4(1.f)};
    // Taken in turn by the copies. A part without any takes the colour of its group.
    std::vector<Color> colors;
    MeshDetail leastDetail = MeshDetail::Low;
    MeshDetail mostDetail = MeshDetail::Gameplay; // the finest level, and the gameplay detail
};

// A model as a list of coloured primitives, from which meshes of any detail are built.
// docs/meshes.md describes the JSON form.
struct MeshRecipe
{
    std::vector<MeshPart> parts;

    // Reads a list of parts. Throws JsonError naming the part that is wrong.
    static MeshRecipe Parse(std::string_view json);

    MeshData Build(MeshDetail detail) const;
    // Moves, turns or scales the whole model.
    void Transform(const Mat4& transform);
};

// Lets a recipe be a field of a record.
void ReadJson(const Json& json, MeshRecipe& recipe, JsonStyle style);

} // namespace Engine
