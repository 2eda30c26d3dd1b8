/*
 * Builds the table of item kinds from the asset files, once, at the first Get. The constructor
 * reads the sources in order, turns each into a kind in parallel, and then adds the kinds and
 * their colour variants one after another. Making a kind means building its model, scaling it to
 * the stated width, and fitting the collider to the result. Lookups by id go through an index into
 * the list of kinds.
 */
#include "gameplay/items/item_catalog.h"

#include "engine/base/parallel_for.h"
#include "engine/records/asset.h"
#include "platform/assets.h"

namespace Vexlo
{

namespace
{
// The rows must rise in width, because MakeKind searches them by halves, and a row's index becomes
// the ItemSize.
struct SizeClass
{
    float widest; // world units
    int exp;
};

// By ItemSize. The hole takes them from its levels 1, 1, 2, 4, 7 and 9 on.
constexpr std::array<SizeClass, 6> kSizeClasses{{{0.7f, 1}, {1.1f, 2}, {1.7f, 4}, {2.6f, 10}, {3.7f, 25}, {5.f, 60}}};

// The same model in another main colour.
struct VariantSource
{
    std::string id;
    std::string name;
    Color color;
    Color reskin;
    RECORD(VariantSource, id, name, color, reskin)
};

struct KindSource
{
    std::string id;
    std::string name;
    ItemRole role = ItemRole::Plain;
    float width = 0.f;
    ItemShape::Type collider = ItemShape::Type::Hull;
    Color color;
    std::optional<Color> reskin;
    std::vector<VariantSource> variants;
    MeshRecipe parts;
    RECORD(KindSource, id, name, role, width, collider, color, reskin, variants, parts)

    void Validate() const
    {
        Require(!id.empty(), "id", "must not be empty");
        // A greater width would find no size class, and MakeKind would read past the end of the
        // table.
        Require(width > 0.f && width <= kSizeClasses.back().widest, "width",
                "must be above 0 and fit the largest size");
        Require(!parts.parts.empty(), "parts", "must not be empty");
    }
};

float FootprintWidth(const MeshData& mesh, const Vec3& center)
{
    float radius = 0.f;
    for (const MeshVertex& vertex : mesh.vertices)
        radius = std::max(radius, std::hypot(vertex.position.x - center.x, vertex.position.z - center.z));
    return 2.f * radius;
}

// Models are drawn at any size and place. This gives the one that has the kind's width and stands on the origin.
Mat4 FitTransform(const MeshData& mesh, const KindSource& source)
{
    const Bounds bounds = mesh.ComputeBounds();
    const Vec3 base(bounds.center().x, bounds.min.y, bounds.center().z);
    const bool isBox = source.collider == ItemShape::Type::Box;
    // A box collider reaches the corners of the bounds even where the model does not, so its
    // diagonal counts: a base of 3 by 4 is 5 wide, and a stated width of 2.5 then halves the
    // model.
    const float width = isBox ? std::hypot(bounds.size().x, bounds.size().z) : FootprintWidth(mesh, base);
    // The shift applies to a point before the scale, so the middle of the base lands on the origin
    // whatever the factor.
    return glm::translate(glm::scale(Mat4(1.f), Vec3(source.width / width)), -base);
}

// The colliders, the height and the fit come from the gameplay detail, which no change to the drawn levels moves.
void SetModel(ItemKind& kind, const KindSource& source)
{
    MeshPart model;
    model.children = source.parts.parts;
    model.colors = {source.color};
    kind.recipe.parts = {model};

    const MeshData shape = kind.recipe.Build(MeshDetail::Gameplay);
    const Mat4 fit = FitTransform(shape, source);
    MeshData fitted;
    fitted.Append(shape, fit);
    // The recipe gets the same fit as the measured mesh, or the drawn model and its collider would
    // differ in size and place.
    kind.recipe.Transform(fit);
    kind.colliders = {ItemShape::FitTo(fitted, source.collider)};
    kind.height = kind.colliders.front().size.y;
}

ItemKind MakeKind(const KindSource& source)
{
    // Finds the first class at least as wide: 1.1 is still Small with 2 experience, while 1.2 is
    // Medium with 4.
    const auto sizeClass = std::ranges::lower_bound(kSizeClasses, source.width, {}, &SizeClass::widest);
    const bool givesExp = source.role == ItemRole::Plain || source.role == ItemRole::Coin;

    ItemKind kind;
    kind.id = source.id;
    kind.name = source.name;
    kind.role = source.role;
    kind.width = source.width;
    kind.size = static_cast<ItemSize>(sizeClass - kSizeClasses.begin());
    kind.exp = givesExp ? sizeClass->exp : 0;
    kind.paint = {source.color, source.color};
    // Without a reskin colour both ends are equal, and BuildMesh then skips the recolouring.
    kind.reskinPaint = {source.color, source.reskin.value_or(source.color)};
    SetModel(kind, source);
    return kind;
}

ItemKind MakeVariant(ItemKind kind, const VariantSource& variant)
{
    // Only names and target colours change. The paint still starts from the source's colour, which
    // is the one in the shared recipe.
    kind.id = variant.id;
    kind.name = variant.name;
    kind.paint.to = variant.color;
    kind.reskinPaint.to = variant.reskin;
    return kind;
}
} // namespace

const ItemCatalog& ItemCatalog::Get()
{
    // If the constructor throws, the static stays unset and the next call tries again.
    static const ItemCatalog catalog;
    return catalog;
}

ItemCatalog::ItemCatalog()
{
    std::vector<std::pair<std::string, KindSource>> sources;
    for (const std::string& file : Platform::Assets::List("items"))
        for (KindSource& source : LoadAsset<std::vector<KindSource>>(file))
            sources.emplace_back(file, std::move(source));

    // Every model is built once to be measured, and the game's start waits for that.
    std::vector<ItemKind> kinds(sources.size());
    // Each call writes only its own slot of a list already at full size, so no lock is needed and
    // the order holds.
    ParallelFor(sources.size(), [&](size_t i) { kinds[i] = MakeKind(sources[i].second); });

    for (size_t i = 0; i < sources.size(); ++i)
    {
        const auto& [file, source] = sources[i];
        // Copied and not moved, as the variants below are made from the same kind.
        Add(kinds[i], file);
        for (const VariantSource& variant : source.variants)
            Add(MakeVariant(kinds[i], variant), file);
    }
}

void ItemCatalog::Add(ItemKind kind, std::string_view file)
{
    // The index is the place the kind is about to take, so this must come before the push.
    if (!m_IndexById.emplace(kind.id, m_Kinds.size()).second)
        throw Platform::Assets::Error(file, "a second item has the id " + kind.id);
    m_Kinds.push_back(std::move(kind));
}

const ItemKind* ItemCatalog::Find(std::string_view id) const
{
    const auto found = m_IndexById.find(id);
    // The pointer stays valid, since kinds are added only during construction.
    return found == m_IndexById.end() ? nullptr : &m_Kinds[found->second];
}

} // namespace Vexlo
