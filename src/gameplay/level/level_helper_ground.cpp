/*
 * Builds the ground of a level under a holder, either tile by tile from map data or as one whole
 * prefab. Level assets and config models are first turned into MapData and then share the same
 * tile path. There the theme supplies a template for each tile id, SpawnTile places it, and the
 * straight side pieces are adjusted once all tiles stand.
 */
#include "gameplay/level/level_helper.h"

#include "core/config/game_config.h"
#include "core/registry/accessors.h"
#include "core/text/parse.h"
#include "engine/physics/collider.h"
#include "engine/scene/layers.h"
#include "engine/scene/object_pool.h"
#include "gameplay/ground/ground_side_straight_element.h"
#include "gameplay/ground/theme_config.h"
#include "gameplay/level/level_config_model.h"

namespace Vexlo::LevelHelper
{
namespace
{

constexpr float kDarknessHeight = -15.f; // A cave's darkness lies far below its floor.

SceneObject& SpawnTile(const Template& source, const MapTileData& tile, SceneObject& holder)
{
    const bool isDarkness = Contains(source.name(), "Cave_Darkness");
    SceneObject& object = ObjectPool::Spawn(source, &holder);
    // The map is flat, so the tile's y becomes world z, and height is 0 except for the darkness.
    object.SetPositionAndRotation({tile.position.x, isDarkness ? kDarknessHeight : 0.f, tile.position.y},
                                  AngleAxis(tile.rotateAngle, kUp));
    // Only the footprint is stretched; the tile's thickness stays at 1.
    object.SetLocalScale({tile.scale.x, 1.f, tile.scale.y});

    object.SetLayer(tile.GetLayer());
    const Collider* floor = object.GetInChildren<Collider>();
    // The collider's object gets the tile's layer too, unless it sits on the validator's debug
    // layer, which it keeps.
    if (floor && floor->object().layer() != Layers::Named("GroundValidatorDebug"))
        floor->object().SetLayer(tile.GetLayer());
    return object;
}

} // namespace

void SpawnMap(const MapData& map, SceneObject& holder, const ThemeConfig* themes)
{
    const ThemeConfig& looks = themes ? *themes : *config().themeConfig;
    std::vector<SceneObject*> tiles;
    // A tile id for which the theme has no template is passed over silently, and the rest of the
    // map is still built.
    for (const MapTileData& tile : map.listMapTileData)
        if (const Template source = looks.GetLevelMapTile(tile.id, map.groupSkinId))
            tiles.push_back(&SpawnTile(source, tile, holder));
    CheckMapCorners(tiles);
}

void CheckMapCorners(const std::vector<SceneObject*>& tiles)
{
    // Touches only side pieces whose Id is "S"; other tiles are left as placed.
    for (SceneObject* tile : tiles)
        if (auto* side = tile->Get<GroundSideStraightElement>(); side && side->Id == "S")
            side->AdjustScalesAndPositions();
}

void SpawnMap(const LevelDataSO& asset, SceneObject& holder, const ThemeConfig* themes)
{
    // A level without ground, be it no file or a blank one, throws std::bad_optional_access here
    // rather than starting with no floor.
    SpawnMap(asset.GetMapData().value(), holder, themes);
}

void SpawnMap(const LevelConfigModel& model, SceneObject& holder, const ThemeConfig* themes)
{
    SpawnMap(model.GetMapData().value(), holder, themes);
}

void SpawnMap(const PrefabMapData& map, SceneObject& holder)
{
    SceneObject& ground = ObjectPool::Spawn(map.mapPrefab, &holder);
    ground.SetPosition(map.pos.ToVector3());
    ground.SetEulerAngles(map.rot.ToVector3());
    ground.SetLocalScale(map.scale.ToVector3());
}

} // namespace Vexlo::LevelHelper
