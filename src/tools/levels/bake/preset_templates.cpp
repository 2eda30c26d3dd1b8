/*
 * Wraps each preset of the composer in a function that builds it as a tree of objects below a
 * given root. BuildPreset makes the groups and items first, and then the root gets its SpawnPreset
 * component.
 */
#include "tools/levels/bake/preset_templates.h"

#include "tools/levels/spawn/editor_objects.h"

namespace Vexlo
{

namespace
{
void BuildPreset(SceneObject& root, const PlacedItems& items,
                 const std::shared_ptr<const GameplayItemPrefabConfig>& kinds)
{
    std::map<std::string, SceneObject*> groups;
    for (const PlacedItem& item : items)
    {
        const std::string& id = item.kind->id;
        // A reference into the map, so that assigning the new group below also records it for
        // later items of that kind.
        SceneObject*& group = groups[id];
        if (!group)
        {
            group = &root.CreateChild(id + " group");
            group->Add<SpawnPresetChild>().itemPrefabConfig = kinds;
        }
        // Places are relative to the preset, so they go through the root's transform; the ground's
        // second coordinate becomes z.
        const ItemData record{.itemId = id,
                              .position = root.TransformPoint({item.place.x, item.bottom, item.place.y}),
                              .eulerAngle = kUp * item.yaw,
                              .isStartKinematic = true};
        EditorObjects::CreateItem(kinds->GetItemPrefab(id), group, *kinds, record);
    }
}
} // namespace

SpawnPresetConfig MakePresetTemplates(const Composer& composer, std::shared_ptr<const GameplayItemPrefabConfig> kinds)
{
    SpawnPresetConfig config;
    for (const PresetSource& source : composer.presets())
    {
        // Composed here once and held by value, so the function needs neither the composer nor its
        // sources when it runs.
        const auto build = [id = source.id, items = composer.ComposePreset(source.id), kinds](SceneObject& root) {
            BuildPreset(root, items, kinds);
            auto& preset = root.Add<SpawnPreset>();
            preset.id = id;
            preset.SetupChildren();
        };
        config.listSpawnPresets.emplace_back(source.id, build);
    }
    return config;
}

} // namespace Vexlo
