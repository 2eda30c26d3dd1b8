#pragma once

#include "tools/levels/spawn/spawn_preset.h"

namespace Vexlo
{

// One row of the preset editor.
struct SpawnPresetSettingsDisplay
{
    std::string id;
    int count = 0; // copies to place
    std::shared_ptr<const SpawnPresetConfig> presetConfig;

    // The choices for `id`; nothing without a configuration.
    std::optional<std::vector<std::string>> GetAllIds() const;
};

// Places presets in a square grid, for review.
class PresetEditor : public Component
{
public:
    static constexpr float kGridStep = 40.f; // world units

    std::vector<SpawnPresetSettingsDisplay> spawnPresetSetups;
    std::vector<Ref<SpawnPreset>> currentPresets;
    std::shared_ptr<const GameplayItemPrefabConfig> itemConfig;
    std::shared_ptr<const SpawnPresetConfig> spawnPresetConfig;
    Ref<SceneObject> spawnParent;

    // An unknown id is logged and leaves its place in the grid empty.
    void Spawn();
    void ClearCurrent();
    void ClearSetup() { spawnPresetSetups.clear(); }
    void ClearAll();

private:
    void Place(const std::string& id, const Vec3& position);
};

} // namespace Vexlo
