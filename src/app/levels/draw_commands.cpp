/*
 * Renders levels, presets, items and spawn areas to PNG files in a studio scene. A command opens
 * the studio, which also loads the game's configuration, puts its objects under the item holder,
 * lays the ground and takes the shot. Levels and presets get a shot each, joined on a contact
 * sheet, while the other commands fit everything into one picture. The editors' own spawning code
 * does the placing, so the pictures show what those tools produce.
 */
#include "app/levels/draw_commands.h"

#include "app/levels/studio.h"
#include "core/config/game.h"
#include "core/config/game_config.h"
#include "core/registry/accessors.h"
#include "engine/loop/loop.h"
#include "platform/http/http.h"
#include "tools/levels/bake/level_baker.h"
#include "tools/levels/bake/preset_templates.h"
#include "tools/levels/spawn/level_editor_config.h"
#include "tools/levels/spawn/level_screenshot.h"
#include "tools/levels/spawn/preset_editor.h"
#include "tools/testers/gameplay_debug_config.h"

namespace Vexlo::LevelCommands
{
namespace
{

constexpr float kItemGridStep = 3.2f; // world units; the few giants may touch

// The item definitions in the asked look, as the normal set, which is the one that the editors use.
std::shared_ptr<const GameplayItemPrefabConfig> KindsFor(const Picture& picture)
{
    // A new object holds the chosen list, so the shared configuration keeps its own sets.
    // `config()` must be loaded by now, which is why the commands open the studio first.
    const auto kinds = std::make_shared<GameplayItemPrefabConfig>();
    kinds->listItemDefinition = config().itemPrefabConfig->GetListItemDefinition(picture.isReskin);
    return kinds;
}

Studio OpenStudio(const Picture& picture)
{
    LoadGameConfig();
    return Studio({picture.size[0], picture.size[1]});
}

// Replaces the first id in `swap` with the last, in the groups that currently hold the first. An
// empty list changes nothing, and groups with other items are left alone.
void SwapItems(const SpawnPreset& preset, const Ids& swap)
{
    for (const Ref<SpawnPresetChild>& group : preset.presetChildren)
    {
        if (swap.empty() || group->currentItemId != swap.front())
            continue;
        group->newItemId = swap.back();
        group->ReplaceItems();
    }
}

// Gives the screenshot grid one target for each item definition, with its prefab and icon, all
// taken from the asked look.
std::shared_ptr<const LevelEditorConfig> ListAllItems(const Picture& picture)
{
    const auto editorConfig = std::make_shared<LevelEditorConfig>();
    editorConfig->itemPrefabConfig = KindsFor(picture);
    for (const auto& definition : editorConfig->itemPrefabConfig->listItemDefinition)
        editorConfig->itemTargetDatas.push_back({definition->id, definition->prefab, definition->icon});
    return editorConfig;
}

// Makes a shape and gives the same size to each of the listed fields. The compiler finds the
// shape's type from the field pointers, so a rectangle of size 5 gets width 5 and length 5.
template <class Shape>
std::unique_ptr<SpawnArea> Sized(std::initializer_list<int Shape::*> measures, int size)
{
    auto shape = std::make_unique<Shape>();
    for (const auto measure : measures)
        (*shape).*measure = size;
    return shape;
}

std::unique_ptr<SpawnArea> MakeArea(SpawnAreaShapes shape, int size)
{
    if (shape == SpawnAreaShapes::Circle)
        return Sized({&CircleSpawnArea::radius}, size);
    if (shape == SpawnAreaShapes::Triangle)
        return Sized({&TriangleSpawnArea::sideLength}, size);
    if (shape == SpawnAreaShapes::Hexagon)
        return Sized({&HexagonSpawnArea::radius}, size);
    // The rectangle also serves any shape that the tests above do not name.
    return Sized({&RectangeSpawnArea::width, &RectangeSpawnArea::length}, size);
}

} // namespace

void DrawLevels(const Picture& picture, const Numbers& levels)
{
    Studio studio = OpenStudio(picture);
    const LevelBaker baker;
    std::vector<Bitmap> shots;
    // Bakes from the sources in memory, so the sheet shows their present state even when the baked
    // files are older.
    for (const std::string& name : SourcesOf(levels))
        shots.push_back(studio.ShootLevel(LevelBaker::Convert(baker.BakeFile(name).model, 0), picture.isReskin));
    ContactSheet(shots, picture.columns).SavePng(picture.file);
}

void DrawPresets(const Picture& picture, const Ids& presets, const Ids& swap)
{
    Studio studio = OpenStudio(picture);
    auto& editor = studio.itemHolder().Add<PresetEditor>();
    editor.spawnParent = studio.itemHolder();
    editor.itemConfig = KindsFor(picture);
    // The templates are made from the item set, so `itemConfig` has to be in place before them,
    // and the list of ids below is read from the result.
    editor.spawnPresetConfig =
        std::make_shared<SpawnPresetConfig>(MakePresetTemplates(Composer::Load(), editor.itemConfig));
    const Ids all = SpawnPresetSettingsDisplay{.presetConfig = editor.spawnPresetConfig}.GetAllIds().value();
    for (const std::string& id : presets.empty() ? all : presets)
        editor.spawnPresetSetups.push_back({id, 1, editor.spawnPresetConfig});
    // Turns the setups into objects and fills `currentPresets`, so the setups must be complete by
    // now and the loop below must come after.
    editor.Spawn();
    studio.LayGround();

    std::vector<Bitmap> shots;
    for (const Ref<SpawnPreset>& preset : editor.currentPresets)
    {
        // Comes before the shot, so the picture shows the new items.
        SwapItems(*preset, swap);
        shots.push_back(studio.Shoot(preset->object()));
    }
    ContactSheet(shots, picture.columns).SavePng(picture.file);
}

void DrawItems(const Picture& picture, const std::string& sheetUrl, bool isApproved)
{
    Studio studio = OpenStudio(picture);
    auto& grid = studio.itemHolder().Add<LevelScreenshot>();
    grid.levelEditorConfig = ListAllItems(picture);
    grid.columns = picture.columns;
    grid.offset = Vec3(kItemGridStep);
    grid.url = sheetUrl;
    // Without a sheet, the grid is made from the local item list. With one, its contents arrive
    // over HTTP, and only then does `isApproved` matter.
    if (sheetUrl.empty())
    {
        grid.GetListLevelObjects();
        grid.ArrangeObjects();
    }
    else
    {
        grid.SpawnObjects(isApproved);
        // The answers must be in, and one frame of no length run, before `spawnedObjects` is read
        // below.
        Platform::Http::WaitForAnswers();
        Loop::RunFrame(0.f);
    }
    // The shot is of the item holder, so the items have to hang under it to be part of the
    // picture.
    for (const Ref<SceneObject>& item : grid.spawnedObjects)
        item->SetParent(&studio.itemHolder());
    studio.LayGround();
    studio.Shoot(studio.itemHolder()).SavePng(picture.file);
}

void DrawUsedItems(const Picture& picture, int start, int end)
{
    Studio studio = OpenStudio(picture);
    // This grid takes its look from the game's own setting, not from `KindsFor`, so it must be set
    // before the items are spawned.
    game().itemVersion = picture.isReskin;
    // A copy, so that the picture's column count does not change the shared configuration.
    GameplayDebugConfig grid = *config().gameplayDebugConfig;
    grid.columns = picture.columns;
    grid.SpawnDebugObject(start, end, studio.itemHolder());
    studio.LayGround();
    studio.Shoot(studio.itemHolder()).SavePng(picture.file);
}

void DrawArea(const Picture& picture, const Area& area)
{
    Studio studio = OpenStudio(picture);
    const std::unique_ptr<SpawnArea> shape = MakeArea(area.shape, area.size);
    // The settings go in before `CreatePreview`, which places the items by them.
    shape->spawnType = area.isBorder ? SpawnTypes::Border : SpawnTypes::Full;
    shape->spacing = area.spacing;
    shape->verticalCount = area.stack;
    shape->CreatePreview(*KindsFor(picture), {}, area.itemId).SetParent(&studio.itemHolder());
    studio.LayGround();
    studio.Shoot(studio.itemHolder()).SavePng(picture.file);
}

} // namespace Vexlo::LevelCommands
