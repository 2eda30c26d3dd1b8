#pragma once

#include "core/prelude.h"
#include "engine/scene/template.h"

namespace Vexlo
{

struct GameplayItemPrefabConfig;

// One group of a preset: placed items of one kind.
class SpawnPresetChild : public Component
{
public:
    using Ids = std::vector<std::string>;

    std::string currentItemId;
    std::string newItemId;
    Vec3 localRot{0.f};  // Euler degrees of every item
    Vec3 parentRot{0.f}; // Euler degrees of the group
    std::shared_ptr<const GameplayItemPrefabConfig> itemPrefabConfig;

    void Setup();
    // Takes the id of the group's first item as `currentItemId`.
    void GetCurrentItemId();
    // Swaps the items of `currentItemId` for fresh ones of `newItemId`.
    void ReplaceItems();
    void OnLocalRotUpdated();
    void OnParentRotUpdated();

    Ids GetAllItemIds() const;
    // The kinds that can take this one's place without changing the level's experience.
    std::optional<Ids> GetItemIdsByExp() const;

    // These need an editor's window.
    void Highlight() {}
    void SetItemPrefabConfig() {}
};

// The root of a reusable arrangement of items.
class SpawnPreset : public Component
{
public:
    std::string id;
    std::vector<Ref<SpawnPresetChild>> presetChildren;

    void SetupChildren();
};

struct SpawnPresetConfig
{
    // Each is named by its id and carries a `SpawnPreset`.
    std::vector<Template> listSpawnPresets;

    // Empty for an unknown id.
    Template GetPreset(std::string_view id) const;
    void GetAllPresetsInProjects() {}
};

} // namespace Vexlo
