#pragma once

#include "gameplay/ground/theme_config.h"

namespace Vexlo
{

// A template for each kind of tile. Each is 1 by 1 in x and z, and its first collider is the one that takes the
// tile's layer; borders have further ones on the layer of walls.
std::vector<GroundTile> MakeGroundTiles(const std::string& themeId, const std::shared_ptr<const IslandModels>& models);

// The sea, and the plates that can stand in for a level's tiles, for every theme.
// Call it inside `Scene::Build`.
void BuildSurroundings(SceneObject& parent, const ThemeConfig& themes, SceneObject& itemHolder);

} // namespace Vexlo
