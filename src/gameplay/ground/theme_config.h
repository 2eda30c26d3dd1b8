#pragma once

#include "core/prelude.h"
#include "engine/render/material.h"
#include "engine/scene/template.h"

namespace Vexlo
{

struct IslandModels;

// The template of one kind of tile. Its objects carry a `GroundElement` with the same id.
struct GroundTile
{
    std::string Id;
    Template prefab;
};

struct GroundThemeConfigModel
{
    std::string themeId;
    std::vector<GroundTile> groundElements;
    std::shared_ptr<const IslandModels> models;

    // Empty when there is none.
    Template GetElementById(std::string_view id) const;
};

// What a theme's tiles are drawn with.
struct GroundThemeModel
{
    std::string themeId;
    std::vector<MaterialPtr> materials;
    std::vector<TexturePtr> textures;
};

// The looks in which a ground file can be built.
struct ThemeConfig
{
    std::vector<GroundThemeConfigModel> groundThemeConfigModels; // the first stands in for unknown themes
    std::vector<GroundThemeModel> groundThemeModels;
    std::string themeNeedToFind;

    // From config/themes.json and the files that it lists.
    static ThemeConfig Load();

    // Empty when the theme builds nothing for that tile.
    Template GetLevelMapTile(std::string_view tileId, std::string_view themeId) const;

    // For level makers: logs which of the older levels use `themeNeedToFind`.
    void FindLevelTheme() const;
    // For level makers: fills `groundThemeModels`.
    void GetGroundThemeModel();
    void RenameAll() {}

private:
    const GroundThemeConfigModel* FindTheme(std::string_view themeId) const;
};

} // namespace Vexlo
