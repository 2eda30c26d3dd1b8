#include "app/levels/commands.h"

#include "app/levels/studio.h"
#include "core/config/game.h"
#include "core/config/game_config.h"
#include "core/registry/accessors.h"
#include "core/registry/pool.h"
#include "engine/loop/loop.h"
#include "engine/records/asset.h"
#include "gameplay/ground/theme_config.h"
#include "gameplay/level/level_config.h"
#include "platform/http/http.h"
#include "tools/levels/bake/island.h"
#include "tools/levels/bake/level_baker.h"
#include "tools/levels/bake/preset_templates.h"
#include "tools/levels/spawn/level_editor_config.h"
#include "tools/levels/spawn/level_screenshot.h"
#include "tools/levels/spawn/preset_editor.h"
#include "tools/testers/gameplay_debug_config.h"

#include <fmt/ranges.h>

namespace Vexlo::LevelCommands
{

namespace
{
constexpr float kItemGridStep = 3.2f; // world units; the few giants may touch

// The game's configuration names the baked levels, so baking itself does without it.
void LoadGameConfig()
{
    Pool::Set(std::make_shared<GameConfig>(GameConfig::Load()));
    Pool::Set(std::make_shared<Game>());
}

std::vector<std::string> SourcesOf(const Numbers& levels)
{
    const std::vector<std::string> all = LevelBaker::ListSources();
    std::vector<std::string> chosen;
    for (const int level : levels)
    {
        if (level < 1 || level > std::ssize(all))
            throw std::runtime_error(fmt::format("There is no level {}", level));
        chosen.push_back(all[level - 1]);
    }
    return levels.empty() ? all : chosen;
}

void FailOn(const std::vector<std::string>& refusals)
{
    if (!refusals.empty())
        throw std::runtime_error(fmt::format("{}", fmt::join(refusals, "\n")));
}

void PrintSummary(const std::string& name, const LevelBaker::Baked& level)
{
    std::string goals;
    for (const LevelObjective& objective : level.model.levelObjectives)
        goals += fmt::format(" {}:{}", objective.itemId, objective.number);
    fmt::print("{:36} {:4} items, hole level {:2}, {:3} s,{}\n", name, level.itemCount, level.highestHoleLevel,
               level.model.duration, goals);
}

// The item definitions in the asked look, as the normal set, which is the one that the editors use.
std::shared_ptr<const GameplayItemPrefabConfig> KindsFor(const Picture& picture)
{
    const auto kinds = std::make_shared<GameplayItemPrefabConfig>();
    kinds->listItemDefinition = config().itemPrefabConfig->GetListItemDefinition(picture.isReskin);
    return kinds;
}

Studio OpenStudio(const Picture& picture)
{
    LoadGameConfig();
    return Studio({picture.size[0], picture.size[1]});
}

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

std::shared_ptr<const LevelEditorConfig> ListAllItems(const Picture& picture)
{
    const auto editorConfig = std::make_shared<LevelEditorConfig>();
    editorConfig->itemPrefabConfig = KindsFor(picture);
    for (const auto& definition : editorConfig->itemPrefabConfig->listItemDefinition)
        editorConfig->itemTargetDatas.push_back({definition->id, definition->prefab, definition->icon});
    return editorConfig;
}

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
    return Sized({&RectangeSpawnArea::width, &RectangeSpawnArea::length}, size);
}
} // namespace

void Bake(const std::string& folder)
{
    FailOn(LevelBaker().BakeAll(folder));
}

void Check(const Numbers& levels)
{
    const LevelBaker baker;
    std::vector<std::string> refusals;
    for (const std::string& name : SourcesOf(levels))
    {
        try
        {
            PrintSummary(name, baker.BakeFile(name));
        }
        catch (const AssetError& error)
        {
            refusals.push_back(error.what());
        }
    }
    FailOn(refusals);
}

void PrintMap(int level)
{
    LoadGameConfig();
    const std::string ground = config().levelConfig->GetLevelData(level)->mapData.value().text();
    MapEditor editor = MapEditor::Load();
    editor.LoadMap(FromJson<OriginalLevel::GroundRoot>(Json::Parse(ground)).GroundJson.value());
    fmt::print("{}\n", fmt::join(DrawMap(editor.tilemap), "\n"));
}

void Convert(const std::string& modelAsset)
{
    fmt::print("{}\n", ToAssetText(LevelBaker::Convert(LoadAsset<LevelConfigModel>(modelAsset), 0)));
}

void FindTheme(const std::string& themeId)
{
    LoadGameConfig();
    config().themeConfig->themeNeedToFind = themeId;
    config().themeConfig->FindLevelTheme();
}

void ListThemes()
{
    ThemeConfig themes = ThemeConfig::Load();
    themes.GetGroundThemeModel();
    for (const GroundThemeModel& theme : themes.groundThemeModels)
        fmt::print("{}: {} materials, {} textures\n", theme.themeId, theme.materials.size(), theme.textures.size());
    Loop::Reset();
}

void DrawLevels(const Picture& picture, const Numbers& levels)
{
    Studio studio = OpenStudio(picture);
    const LevelBaker baker;
    std::vector<Bitmap> shots;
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
    editor.spawnPresetConfig =
        std::make_shared<SpawnPresetConfig>(MakePresetTemplates(Composer::Load(), editor.itemConfig));
    const Ids all = SpawnPresetSettingsDisplay{.presetConfig = editor.spawnPresetConfig}.GetAllIds().value();
    for (const std::string& id : presets.empty() ? all : presets)
        editor.spawnPresetSetups.push_back({id, 1, editor.spawnPresetConfig});
    editor.Spawn();
    studio.LayGround();

    std::vector<Bitmap> shots;
    for (const Ref<SpawnPreset>& preset : editor.currentPresets)
    {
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
    if (sheetUrl.empty())
    {
        grid.GetListLevelObjects();
        grid.ArrangeObjects();
    }
    else
    {
        grid.SpawnObjects(isApproved);
        Platform::Http::WaitForAnswers();
        Loop::RunFrame(0.f);
    }
    for (const Ref<SceneObject>& item : grid.spawnedObjects)
        item->SetParent(&studio.itemHolder());
    studio.LayGround();
    studio.Shoot(studio.itemHolder()).SavePng(picture.file);
}

void DrawUsedItems(const Picture& picture, int start, int end)
{
    Studio studio = OpenStudio(picture);
    game().itemVersion = picture.isReskin;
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
    shape->spawnType = area.isBorder ? SpawnTypes::Border : SpawnTypes::Full;
    shape->spacing = area.spacing;
    shape->verticalCount = area.stack;
    shape->CreatePreview(*KindsFor(picture), {}, area.itemId).SetParent(&studio.itemHolder());
    studio.LayGround();
    studio.Shoot(studio.itemHolder()).SavePng(picture.file);
}

} // namespace Vexlo::LevelCommands
