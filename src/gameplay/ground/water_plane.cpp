/*
 * Gives the sea the material that goes with the loaded level's theme. The table of waters is
 * derived from the ground themes, one entry for each and in the same order. When a level has
 * loaded, the entry with a matching theme id supplies the material.
 */
#include "gameplay/ground/water_plane.h"

#include "core/events/event_dispatcher.h"
#include "gameplay/ground/island_models.h"
#include "gameplay/ground/theme_config.h"
#include "gameplay/level/event_level_load.h"

namespace Vexlo
{

std::vector<std::string> WaterConfig::GetAllThemes() const
{
    std::vector<std::string> ids;
    if (_themeConfig)
        for (const GroundThemeConfigModel& model : _themeConfig->groundThemeConfigModels)
            ids.push_back(model.themeId);
    return ids;
}

WaterPlaneThemeConfig WaterPlaneThemeConfig::From(const ThemeConfig& themes)
{
    // Copies the themes once; the entries then share that copy and do not depend on the caller's
    // object.
    WaterPlaneThemeConfig waters{.themeConfig = std::make_shared<const ThemeConfig>(themes)};
    for (const GroundThemeConfigModel& theme : themes.groundThemeConfigModels)
        waters.waterConfigs.push_back({theme.themeId, theme.models->water});
    // Must follow the loop, since it reaches only the entries already in the list.
    waters.OnValidate();
    return waters;
}

void WaterPlaneThemeConfig::OnValidate()
{
    if (themeConfig)
        for (WaterConfig& water : waterConfigs)
            water.SetThemeConfig(themeConfig);
}

void WaterPlane::OnCreate()
{
    EventDispatcher::RegisterListener(this, EventList::GamePlay::ON_LEVEL_LOADED,
                                      &WaterPlane::UpdateWaterPlaneRenderer);
}

void WaterPlane::UpdateWaterPlaneRenderer(const EventLevelLoad& level)
{
    const std::vector<WaterConfig>& waters = waterThemeConfig.waterConfigs;
    const auto found = std::ranges::find(waters, level.themeId, &WaterConfig::theme);
    if (found == waters.end())
        Log::Error("Missing material setup for theme {}", level.themeId);
    // An unknown theme is still drawn, with the first entry's water. An empty table makes `at(0)`
    // throw.
    waterMeshRenderer->SetMaterial((found == waters.end() ? waters.at(0) : *found).waterMaterial);
}

} // namespace Vexlo
