/*
 * Reads a pair's id from a short-lived instance of its template, then removes that instance at
 * once.
 */
#include "tools/levels/map/map_tile_config.h"

#include "gameplay/ground/ground_element.h"
#include "tools/levels/spawn/editor_objects.h"

namespace Vexlo
{

void MapTilePair::GetId()
{
    SceneObject& sample = Instantiate(groundElement);
    id = sample.Require<GroundElement>().Id;
    EditorObjects::DestroyAtOnce(sample);
}

} // namespace Vexlo
