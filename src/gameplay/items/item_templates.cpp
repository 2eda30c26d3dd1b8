#include "gameplay/items/item_templates.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/records/reflect.h"
#include "engine/render/mesh_icon.h"
#include "engine/render/mesh_renderer.h"
#include "gameplay/hole/game_layers.h"
#include "gameplay/items/base_booster_item.h"
#include "gameplay/items/bomb_item.h"
#include "gameplay/items/coin_item.h"
#include "gameplay/items/item_catalog.h"
#include "progression/treasure_hunt/special_object.h"

namespace Vexlo
{
namespace
{

CollisionShape ToCollisionShape(const ItemShape& shape)
{
    switch (shape.type)
    {
    case ItemShape::Type::Box:
        return CollisionShape::Box(shape.size, shape.center);
    case ItemShape::Type::Cylinder:
        return CollisionShape::Cylinder(std::max(shape.size.x, shape.size.z) / 2, shape.size.y, shape.center);
    case ItemShape::Type::Hull:
        break;
    }
    return CollisionShape::Convex(shape.points);
}

// What all items of one kind and look share, so that they are drawn together and their shape is worked out once.
class SharedParts
{
public:
    SharedParts(const ItemKind& kind, bool isReskin) : m_Kind(kind), m_IsReskin(isReskin) {}

    const ItemKind& kind() const { return m_Kind; }

    // Held by the items alone: a kind that no item in play shows lets its levels of detail go, or a run of levels
    // would keep those of every kind that it met.
    MeshPtr mesh()
    {
        MeshPtr mesh = m_Mesh.lock();
        if (!mesh)
            m_Mesh = mesh = Mesh::Create(m_Kind.MeshLevels(m_IsReskin));
        return mesh;
    }

    MeshData finestMesh() const { return m_Kind.BuildMesh(m_Kind.finestDetail(), m_IsReskin); }

    // One collider for all parts: with several, the first to leave the rim would put the item back on the ground.
    const CollisionShape& shape()
    {
        if (m_Shape.empty())
        {
            std::vector<CollisionShape> parts;
            std::ranges::transform(m_Kind.colliders, std::back_inserter(parts), ToCollisionShape);
            m_Shape = CollisionShape::Compound(parts);
        }
        return m_Shape;
    }

private:
    const ItemKind& m_Kind;
    bool m_IsReskin;
    std::weak_ptr<const Mesh> m_Mesh;
    CollisionShape m_Shape;
};

void AddItemComponent(SceneObject& object, const ItemKind& kind)
{
    switch (kind.role)
    {
    case ItemRole::Plain:
        object.Add<BaseItem>();
        break;
    case ItemRole::Coin:
        object.Add<CoinItem>();
        break;
    case ItemRole::Bomb:
        object.Add<BombItem>();
        break;
    case ItemRole::Chrono:
        object.Add<ChronoItem>();
        break;
    case ItemRole::Lightning:
        object.Add<LightningItem>();
        break;
    case ItemRole::Treasure:
        object.Add<SpecialObject>().specialItemID = TreasureHunt::KindOf(kind.id);
        break;
    }
}

void BuildItem(SceneObject& object, SharedParts& parts)
{
    object.SetTag(BaseItem::kColliderTag);
    object.SetLayer(GameLayers::MainWorld());
    AddItemComponent(object, parts.kind());
    object.Add<MeshRenderer>().SetMesh(parts.mesh());
    object.Add<Collider>(parts.shape());
    // By area and not by volume: the solver lets a body sink into one that is hundreds of times lighter.
    object.Add<RigidBody>().SetMass(parts.kind().width * parts.kind().width);
}

Sprite IconOf(const std::shared_ptr<SharedParts>& parts)
{
    const IconStyle style{.pitch = 42.f}; // from well above, as many items lie flat
    const auto paint = [parts, style] { return RenderIcon(parts->finestMesh(), style); };
    return Sprite::FromTexture(parts->kind().id, Texture::Deferred(style.size, style.size, paint));
}

std::shared_ptr<ItemDefinition> Define(const ItemKind& kind, bool isReskin)
{
    const auto parts = std::make_shared<SharedParts>(kind, isReskin);
    const auto definition = std::make_shared<ItemDefinition>();
    definition->prefab = Template(kind.id, [parts](SceneObject& object) { BuildItem(object, *parts); });
    definition->id = kind.id;
    definition->icon = IconOf(parts);
    definition->exp = kind.exp;
    definition->canBeGoal = kind.role == ItemRole::Plain;
    // A treasure's id ends in the name of its kind.
    if (kind.role == ItemRole::Treasure)
        definition->specialItemId =
            EnumFromName<SpecialItemID>(kind.id.substr(kind.id.find('_') + 1)).value_or(SpecialItemID{});
    return definition;
}

} // namespace

GameplayItemPrefabConfig LoadItemPrefabConfig()
{
    GameplayItemPrefabConfig config;
    for (const ItemKind& kind : ItemCatalog::Get().kinds())
    {
        config.listItemDefinition.push_back(Define(kind, false));
        config.listItemDefinitionReskin.push_back(Define(kind, true));
    }
    return config;
}

} // namespace Vexlo
