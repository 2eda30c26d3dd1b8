#pragma once

#include "core/registry/base_behaviour.h"
#include "engine/math/shapes.h"

namespace Vexlo
{

class BaseItem;
struct EventLevelLoad;

struct ThemeGroundConfig
{
    std::string themeId;
    Ref<SceneObject> ground;
};

// A plain plate for each theme, stretched under the items where a level is played without its tiles.
class GroundExtend : public _BaseBehaviour
{
public:
    using Items = std::vector<Ref<BaseItem>>;

    // The child of a plate that is its inset top.
    static constexpr const char* kTopName = "PlatformExtend";

    std::vector<ThemeGroundConfig> grounds; // the first stands in for unknown themes
    float increaseSize = 8.f;               // world units added to the items' extent in x and in z
    float posY = -0.125f;                   // world height of a plate
    Ref<SceneObject> itemHolder;

    void OnCreate() override;

    void ResizeLevelGround(const EventLevelLoad& level);
    void UpdateSizeForCurrentPlatForm(const std::string& themeId, const Items& objectsToInclude);
    // Puts the grass plate under whatever items there are.
    void CheatSetGroundForItemDebug();

    static Bounds CalculateBounds(const Items& objects);
    static Bounds GetRendererBounds(const SceneObject& object);
    // Switches the plate on.
    static SceneObject& GetGroundObject(const ThemeGroundConfig& entry);

private:
    void HidePlates();
    SceneObject& ShowPlate(const std::string& themeId);
};

} // namespace Vexlo
