/*
 * Expands the rows into one id for each copy and places these in a square grid. Instances are kept
 * in currentPresets, so that the next Spawn can remove them first.
 */
#include "tools/levels/spawn/preset_editor.h"

#include "tools/levels/spawn/editor_objects.h"

namespace Vexlo
{

std::optional<std::vector<std::string>> SpawnPresetSettingsDisplay::GetAllIds() const
{
    // No configuration gives nullopt, while one without presets gives an empty list.
    if (!presetConfig)
        return std::nullopt;
    std::vector<std::string> ids;
    for (const Template& preset : presetConfig->listSpawnPresets)
        ids.push_back(preset.name());
    return ids;
}

void PresetEditor::Spawn()
{
    ClearCurrent();
    std::vector<std::string> ids;
    // A negative count would turn into a huge unsigned number, so it is taken as 0.
    for (const SpawnPresetSettingsDisplay& row : spawnPresetSetups)
        ids.insert(ids.end(), std::max(row.count, 0), row.id);

    // Five ids give a side of 3, so index 4 lands in column 1, row 1, at (40, 0, 40). Without ids
    // the side is 0, but then the loop that divides by it does not run.
    const auto side = static_cast<size_t>(std::ceil(std::sqrt(ids.size())));
    for (size_t i = 0; i < ids.size(); ++i)
        Place(ids[i], Vec3(i % side, 0, i / side) * kGridStep);
}

void PresetEditor::Place(const std::string& id, const Vec3& position)
{
    const Template preset = spawnPresetConfig ? spawnPresetConfig->GetPreset(id) : Template();
    if (!preset)
        return Log::Error("No preset has the id {}", id);
    SceneObject& instance = Instantiate(preset, spawnParent.get());
    currentPresets.push_back(instance.Require<SpawnPreset>());
    instance.SetPosition(position);
}

void PresetEditor::ClearCurrent()
{
    for (const Ref<SpawnPreset>& preset : std::exchange(currentPresets, {}))
        if (preset)
            EditorObjects::DestroyAtOnce(preset->object());
}

void PresetEditor::ClearAll()
{
    ClearSetup();
    ClearCurrent();
}

} // namespace Vexlo
