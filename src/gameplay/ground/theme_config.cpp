/*
 * Loads the themes that the config lists and answers which tile template a level needs for a given
 * id. Load builds the models of each theme once and shares them between its templates and its
 * entry, so lookups only search lists. The first theme in the list is the fallback for unknown
 * theme ids, which is why an empty list is refused. The two remaining functions are aids that go
 * over levels or tiles to report a theme's use and collect its materials.
 */
#include "gameplay/ground/theme_config.h"

#include "core/config/game_config.h"
#include "core/registry/accessors.h"
#include "engine/records/asset.h"
#include "gameplay/ground/ground_element.h"
#include "gameplay/ground/ground_layout.h"
#include "gameplay/ground/ground_theme.h"
#include "gameplay/ground/island_models.h"
#include "gameplay/level/level_config.h"
#include "gameplay/level/level_config_model.h"

namespace Vexlo
{
namespace
{

struct ThemeList
{
    // Paths of theme files, whereas themeNeedToFind is compared with the skin id of a level.
    std::vector<std::string> themes;
    std::string themeNeedToFind;
    RECORD(ThemeList, themes, themeNeedToFind)

    void Validate() const { Require(!themes.empty(), "themes", "must list at least one theme"); }
};

// Leaves out null pointers and keeps the order in which things were first seen.
template <class Pointer>
void AddOnce(std::vector<Pointer>& list, const Pointer& added)
{
    if (added && std::ranges::find(list, added) == list.end())
        list.push_back(added);
}

void NoteMaterialsOf(const Template& tile, GroundThemeModel& found)
{
    // The sample is switched off during setup, so the search below has to include inactive
    // objects.
    SceneObject& sample = Instantiate(tile, nullptr, [](SceneObject& object) { object.SetActive(false); });
    for (const MeshRenderer* renderer : sample.GetAllInChildren<MeshRenderer>(Search::IncludeInactive))
    {
        AddOnce(found.materials, renderer->material());
        AddOnce(found.textures, renderer->material()->texture);
    }
    sample.Destroy();
}

} // namespace

// Gives an empty template for an unknown id.
Template GroundThemeConfigModel::GetElementById(std::string_view id) const
{
    const auto found = std::ranges::find(groundElements, id, &GroundTile::Id);
    return found == groundElements.end() ? Template() : found->prefab;
}

ThemeConfig ThemeConfig::Load()
{
    const auto list = LoadAsset<ThemeList>("config/themes.json");
    ThemeConfig loaded{.themeNeedToFind = list.themeNeedToFind};
    for (const std::string& path : list.themes)
    {
        const auto theme = LoadAsset<GroundTheme>(path);
        const auto models = std::make_shared<const IslandModels>(theme);
        loaded.groundThemeConfigModels.push_back({theme.themeId, MakeGroundTiles(theme.themeId, models), models});
        // Only the id for now; GetGroundThemeModel fills in the rest.
        loaded.groundThemeModels.push_back({theme.themeId});
    }
    return loaded;
}

// The first match wins if ids repeat. The pointer leads into the vector and is lost once that
// grows.
const GroundThemeConfigModel* ThemeConfig::FindTheme(std::string_view themeId) const
{
    const auto found = std::ranges::find(groundThemeConfigModels, themeId, &GroundThemeConfigModel::themeId);
    return found == groundThemeConfigModels.end() ? nullptr : &*found;
}

Template ThemeConfig::GetLevelMapTile(std::string_view tileId, std::string_view themeId) const
{
    if (tileId == TileId::kOpenSea)
        return {};
    // Only an unknown theme falls back to the first one. A tile id that a known theme lacks gives
    // an empty template.
    const GroundThemeConfigModel* theme = FindTheme(themeId);
    return (theme ? *theme : groundThemeConfigModels.at(0)).GetElementById(tileId);
}

void ThemeConfig::FindLevelTheme() const
{
    const LevelConfig::Models& levels = config().levelConfig->levelConfigDataEdited;
    std::vector<int> positions;
    for (size_t i = 0; i < levels.size(); ++i)
    {
        const auto level = levels[i].Load();
        const auto ground = level ? level->GetMapData() : std::nullopt;
        // Levels count from 1, so index 0 is noted as 1. Levels without map data are passed over.
        if (ground && ground->groupSkinId == themeNeedToFind)
            positions.push_back(static_cast<int>(i) + 1);
    }
    Log::Error("{}", ToJsonText(positions));
}

// Returns nothing, but refills the lists in place. They are cleared first, so it can be called
// again, and stay empty for a theme that isn't found.
void ThemeConfig::GetGroundThemeModel()
{
    for (GroundThemeModel& found : groundThemeModels)
    {
        found.materials.clear();
        found.textures.clear();
        if (const GroundThemeConfigModel* theme = FindTheme(found.themeId))
            for (const GroundTile& tile : theme->groundElements)
                NoteMaterialsOf(tile.prefab, found);
    }
}

} // namespace Vexlo
