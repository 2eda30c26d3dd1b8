#pragma once

#include "core/prelude.h"
#include "engine/mesh/mesh_recipe.h"
#include "engine/mesh/recolor.h"
#include "engine/render/mesh.h"

namespace Vexlo
{

enum class ItemSize
{
    Tiny,
    Small,
    Medium,
    Large,
    Huge,
    Giant
};
ENUM_NAMES(ItemSize, Tiny, Small, Medium, Large, Huge, Giant)

// Which item component a kind's template carries.
enum class ItemRole
{
    Plain,
    Coin,
    Bomb,
    Chrono,
    Lightning,
    Treasure
};
ENUM_NAMES(ItemRole, Plain, Coin, Bomb, Chrono, Lightning, Treasure)

// A collider in the item's own space. Every type is flat at the bottom and at the top, so that items stand and stack.
struct ItemShape
{
    enum class Type
    {
        Hull,
        Box,
        Cylinder // upright
    };
    NESTED_ENUM_NAMES(Type, Hull, Box, Cylinder)

    Type type = Type::Hull;
    Vec3 center;
    Vec3 size;
    // The corners of a hull, measured from the item's origin and not from `center`.
    std::vector<Vec3> points;

    static ItemShape FitTo(const MeshData& mesh, Type type);
};

// One kind of thing that the hole can swallow, as read from assets/items/. Its origin is the middle of its base.
struct ItemKind
{
    std::string id;
    std::string name;
    ItemSize size = ItemSize::Tiny;
    ItemRole role = ItemRole::Plain;
    int exp = 0;
    float width = 0.f; // of the circle round its footprint: a hole must be wider than this to take it
    float height = 0.f;
    std::vector<ItemShape> colliders;
    MeshRecipe recipe;
    Recolor paint; // `paint.to` is the kind's main colour
    Recolor reskinPaint;

    MeshData BuildMesh(MeshDetail detail, bool isReskin = false) const;
    // The finest level that copies of this kind are drawn at, and that its icon shows.
    MeshDetail finestDetail() const;
    // The levels of detail up to `finestDetail`, the finest first, as makers: each is built once when the kind's mesh
    // is made, to count it, and a drawn one again whenever the driver needs a copy of it. They hold on to this kind.
    std::vector<Mesh::LevelMaker> MeshLevels(bool isReskin = false) const;
};

} // namespace Vexlo
