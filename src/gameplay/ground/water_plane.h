#pragma once

#include "core/registry/base_behaviour.h"
#include "engine/render/material.h"

namespace Engine
{
class MeshRenderer;
}

namespace Vexlo
{

struct EventLevelLoad;
struct ThemeConfig;

struct WaterConfig
{
    std::string theme;
    MaterialPtr waterMaterial;
    std::shared_ptr<const ThemeConfig> _themeConfig;

    // For level makers: the ids that `theme` may take.
    void SetThemeConfig(std::shared_ptr<const ThemeConfig> themes) { _themeConfig = std::move(themes); }
    std::vector<std::string> GetAllThemes() const;
};

struct WaterPlaneThemeConfig
{
    std::shared_ptr<const ThemeConfig> themeConfig;
    std::vector<WaterConfig> waterConfigs;

    // The water of each theme.
    static WaterPlaneThemeConfig From(const ThemeConfig& themes);

    // After an edit: hands `themeConfig` on to the entries.
    void OnValidate();
};

// The sea round the island. It takes the water of each level's theme.
class WaterPlane : public _BaseBehaviour
{
public:
    Ref<MeshRenderer> waterMeshRenderer;
    WaterPlaneThemeConfig waterThemeConfig;

    void OnCreate() override;

    void UpdateWaterPlaneRenderer(const EventLevelLoad& level);
};

} // namespace Vexlo
