/*
 * Keeps the item groups of a preset in step with the ids and rotations set on them, and swaps a
 * group's items for another kind. A preset's setup gathers its groups and lets each take its id
 * from the first item found beneath it. Replacement and the lookup by experience both work from
 * that id, with the item config as the source of templates and definitions.
 */
#include "tools/levels/spawn/spawn_preset.h"

#include "tools/levels/spawn/editor_objects.h"

namespace Vexlo
{

void SpawnPresetChild::Setup()
{
    // An id that is already set is kept, so a repeated setup does not overwrite it.
    if (currentItemId.empty())
        GetCurrentItemId();
}

void SpawnPresetChild::GetCurrentItemId()
{
    if (const BaseItem* item = object().GetInChildren<BaseItem>())
        currentItemId = item->GetItemId();
    else
        Log::Error("Cannot find any item in children");
}

void SpawnPresetChild::ReplaceItems()
{
    if (newItemId.empty())
        return Log::Error("newItemId is empty");
    if (!itemPrefabConfig)
        return Log::Error("itemPrefabConfig is null");
    const Template prefab = itemPrefabConfig->GetItemPrefab(newItemId);
    if (!prefab)
        return Log::Error("The item {} has no template", newItemId);

    for (BaseItem* item : object().GetAllInChildren<BaseItem>())
    {
        if (item->GetItemId() != currentItemId)
            continue;
        // The old item supplies the parent, position and rotation of the new one, so it has to
        // exist until the new one is placed and is destroyed last.
        SceneObject& old = item->object();
        EditorObjects::CreateItem(prefab, old.parent(), *itemPrefabConfig,
                                  {.itemId = newItemId, .isStartKinematic = true})
            .object()
            .SetPositionAndRotation(old.position(), old.rotation());
        EditorObjects::DestroyAtOnce(old);
    }
    // Without this the next replacement would still look for the old kind and match nothing.
    currentItemId = newItemId;
}

void SpawnPresetChild::OnLocalRotUpdated()
{
    // Turns the direct children only; whatever hangs below them turns along.
    for (SceneObject* child : object().children())
        child->SetLocalEulerAngles(localRot);
}

void SpawnPresetChild::OnParentRotUpdated()
{
    object().SetLocalEulerAngles(parentRot);
}

SpawnPresetChild::Ids SpawnPresetChild::GetAllItemIds() const
{
    Ids ids;
    if (itemPrefabConfig)
        for (const auto& definition : itemPrefabConfig->listItemDefinition)
            ids.push_back(definition->id);
    return ids;
}

std::optional<SpawnPresetChild::Ids> SpawnPresetChild::GetItemIdsByExp() const
{
    if (currentItemId.empty())
    {
        Log::Error("currentItemId is empty");
        return std::nullopt;
    }
    // A missing config and an unknown id both end in the branch below, so the loop after it can
    // use the config without another check.
    const auto current = itemPrefabConfig ? itemPrefabConfig->Find(currentItemId) : nullptr;
    if (!current)
    {
        Log::Error("Missing item id {}", currentItemId);
        return std::nullopt;
    }
    Ids ids;
    // With experience values 5, 5 and 8 and a current item worth 5, the first two ids are
    // returned.
    for (const auto& definition : itemPrefabConfig->listItemDefinition)
        if (definition->exp == current->exp)
            ids.push_back(definition->id);
    return ids;
}

void SpawnPreset::SetupChildren()
{
    // Cleared first, so that a second call does not list the groups twice.
    presetChildren.clear();
    for (SpawnPresetChild* child : object().GetAllInChildren<SpawnPresetChild>())
    {
        presetChildren.push_back(child);
        child->Setup();
    }
}

Template SpawnPresetConfig::GetPreset(std::string_view id) const
{
    // If two templates share a name, the earlier one wins.
    const auto preset = std::ranges::find(listSpawnPresets, id, &Template::name);
    return preset == listSpawnPresets.end() ? Template() : *preset;
}

} // namespace Vexlo
