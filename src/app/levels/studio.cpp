/*
 * Builds a small scene and takes pictures of levels or items in it. The constructor creates the
 * item holder, camera and surroundings, which later shots reuse. Both public ways of shooting work
 * out a box and pass it to the private Shoot, which aims the camera, runs the loop and captures.
 * ContactSheet is separate and joins finished pictures.
 */
#include "app/levels/studio.h"

#include "core/config/game_config.h"
#include "core/registry/accessors.h"
#include "engine/input/screen.h"
#include "engine/loop/loop.h"
#include "engine/render/renderer.h"
#include "engine/render/virtual_camera.h"
#include "engine/scene/scene.h"
#include "gameplay/camera/camera_controller.h"
#include "gameplay/camera/camera_layout.h"
#include "gameplay/ground/ground_extend.h"
#include "gameplay/ground/ground_layout.h"
#include "gameplay/ground/water_plane.h"
#include "gameplay/items/bomb_item.h"
#include "gameplay/level/event_level_load.h"
#include "gameplay/level/level_data_so.h"
#include "gameplay/level/level_helper.h"

namespace Vexlo
{

namespace
{
const Rect kFrame{Vec2(0.05f), Vec2(0.95f)};
constexpr int kSettlingFrames = 2; // straight borders fit themselves a frame after they are built

// The box around all the map's tiles, flat at height 0; a tile's y becomes the world's z. A map
// without tiles gives a default Bounds.
Bounds FloorOf(const MapData& map)
{
    std::optional<Bounds> floor;
    for (const MapTileData& tile : map.listMapTileData)
    {
        // Turning a size can make a side negative, hence the abs: a 4 by 2 tile after a quarter
        // turn measures 2 by 4.
        const Vec3 size = glm::abs(AngleAxis(tile.rotateAngle, kUp) * Vec3(tile.scale.x, 0.f, tile.scale.y));
        const Bounds box = Bounds::Around({tile.position.x, 0.f, tile.position.y}, size);
        // The first tile starts the box. Starting from a default Bounds instead could draw in a
        // place where no tile lies.
        floor = floor.value_or(box);
        floor->Include(box);
    }
    return floor.value_or(Bounds());
}
} // namespace

Studio::Studio(const Vec2Int& pictureSize)
{
    Screen::SetSize(pictureSize);
    Scene::Build([this] {
        SceneObject& world = Scene::Create("studio");
        m_ItemHolder = world.CreateChild("itemHolder");
        m_Camera = BuildCameras(world).mainCamera;
        BuildSurroundings(world, *config().themeConfig, *m_ItemHolder);
    });
}

Studio::~Studio()
{
    Loop::Reset();
}

Bitmap Studio::ShootLevel(const LevelDataSO& level, int itemVersion)
{
    for (SceneObject* child : m_ItemHolder->children())
        child->Destroy();
    const MapData map = level.GetMapData().value();
    LevelHelper::SpawnMap(map, *m_ItemHolder);
    // The bombs and the water plane are both given these items, so the items must be spawned
    // first.
    const auto items = LevelHelper::SpawnAllItem(level.levelSpawnData.listItemSpawns, *m_ItemHolder, itemVersion);
    LevelHelper::SpawnAllBomb(level, items, *m_ItemHolder);
    Scene::Find<WaterPlane>()->UpdateWaterPlaneRenderer({level.theme, items});
    return Shoot(FloorOf(map));
}

void Studio::LayGround()
{
    Scene::Find<GroundExtend>()->CheatSetGroundForItemDebug();
}

Bitmap Studio::Shoot(const SceneObject& subject)
{
    std::vector<Ref<BaseItem>> items;
    for (BaseItem* item : subject.GetAllInChildren<BaseItem>())
        items.emplace_back(item);
    return Shoot(Scene::Find<GroundExtend>()->CalculateBounds(items));
}

Bitmap Studio::Shoot(const Bounds& box)
{
    m_Camera->Frame(box, kFrame);
    // The frames have a time step of 0, so the borders can settle without game time passing.
    for (int frame = 0; frame < kSettlingFrames; ++frame)
        Loop::RunFrame(0.f);
    return Renderer::Capture();
}

Bitmap ContactSheet(const std::vector<Bitmap>& pictures, int columns)
{
    const int count = static_cast<int>(pictures.size());
    // at() throws on an empty list, so at least one picture is needed. The first one sets the cell
    // size for all.
    const int width = pictures.at(0).width();
    const int height = pictures.at(0).height();
    // The rows are rounded up: 7 pictures in 4 columns need (7 + 3) / 4 = 2. With 3 pictures the
    // sheet is 3 wide, not 4. Unfilled cells stay white.
    Bitmap sheet(std::min(columns, count) * width, (count + columns - 1) / columns * height, Pixel::From(kWhite));
    for (int i = 0; i < count; ++i)
        sheet.Write(i % columns * width, i / columns * height, pictures[i]);
    return sheet;
}

} // namespace Vexlo
