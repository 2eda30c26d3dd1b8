/*
 * Builds the meshes of the kinds in the item catalog and holds them to rules of shape, cost and
 * colour. Each test loops over the catalog itself, so a newly added kind is checked without a
 * change here. The kind's id goes into the failure message, since one test covers many kinds.
 */
#include "gameplay/items/item_catalog.h"

namespace Vexlo
{
namespace
{

// Vertices are compared in order and by colour alone. Meshes with different vertex counts also
// count as different.
bool HasSameColors(const MeshData& a, const MeshData& b)
{
    return std::ranges::equal(a.vertices, b.vertices, {}, &MeshVertex::color, &MeshVertex::color);
}

TEST(ItemCatalog, EveryKindStandsOnItsOriginInsideItsWidthAndMatchesItsCollider)
{
    for (const ItemKind& kind : ItemCatalog::Get().kinds())
    {
        SCOPED_TRACE(kind.id);
        const Bounds model = kind.BuildMesh(MeshDetail::High).ComputeBounds();
        const ItemShape& collider = kind.colliders.at(0);
        // The tolerances scale with the width, so a small kind is held as tightly as a large one.
        EXPECT_NEAR(model.min.y, 0.f, 0.02f * kind.width);
        EXPECT_LE(std::max(model.size().x, model.size().z), 1.02f * kind.width);
        EXPECT_LT(glm::distance(collider.size, model.size()), 0.06f * kind.width);
        // A taller item could lie across a hole that it ought to fit.
        EXPECT_LT(kind.height, 1.7f * kind.width);
    }
}

TEST(ItemCatalog, TheCommonSizesAreCheapToDraw)
{
    for (const ItemKind& kind : ItemCatalog::Get().kinds())
    {
        // The triangle budgets leave out kinds above Small and bombs of whatever size.
        if (kind.size > ItemSize::Small || kind.role == ItemRole::Bomb)
            continue;
        EXPECT_LE(kind.BuildMesh(MeshDetail::Low).triangleCount(), 160u) << kind.id;
        EXPECT_LE(kind.BuildMesh(MeshDetail::Medium).triangleCount(), 400u) << kind.id;
    }
}

TEST(ItemCatalog, EveryPlainKindLooksDifferentInTheReskin)
{
    for (const ItemKind& kind : ItemCatalog::Get().kinds())
        if (kind.role == ItemRole::Plain)
            EXPECT_FALSE(HasSameColors(kind.BuildMesh(MeshDetail::Medium), kind.BuildMesh(MeshDetail::Medium, true)))
                << kind.id;
}

} // namespace
} // namespace Vexlo
