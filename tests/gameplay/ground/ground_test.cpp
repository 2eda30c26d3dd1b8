/*
 * Checks how a level's scenery is chosen, laid out and drawn. The fixture builds the surroundings
 * and a holder; a test then spawns map tiles into the holder or raises the level-loaded event and
 * reads the outcome from the scene. Geometry is measured with component getters and raycasts, the
 * surf by comparing two captured pictures. Log messages are gathered from the start, so tests can
 * compare the exact list of complaints.
 */
#include "core/config/game.h"
#include "core/events/event_dispatcher.h"
#include "engine/engine_test.h"
#include "engine/input/screen.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/records/asset.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "gameplay/ground/ground_extend.h"
#include "gameplay/ground/ground_layout.h"
#include "gameplay/ground/ground_side_straight_element.h"
#include "gameplay/ground/ground_theme.h"
#include "gameplay/ground/island_models.h"
#include "gameplay/ground/island_shape.h"
#include "gameplay/ground/water_plane.h"
#include "gameplay/items/base_item.h"
#include "gameplay/level/event_level_load.h"
#include "gameplay/level/level_helper.h"
#include "gameplay/level/map_data.h"

namespace Vexlo
{
namespace
{

using testing::ElementsAre;
using testing::HasSubstr;

class GroundTest : public EngineTest
{
protected:
    // Members are initialised before this body runs, so the themes, the holder and the log
    // subscription are ready when the surroundings are built.
    GroundTest()
    {
        Scene::Build([this] { BuildSurroundings(Scene::Create("world"), themes, holder); });
    }

    void Spawn(std::vector<MapTileData> tiles) { LevelHelper::SpawnMap({"Grass", std::move(tiles)}, holder, &themes); }

    // Its picture is a square of side 2.
    Ref<BaseItem> AddItem(const Vec3& position)
    {
        SceneObject& item = AddScenery(holder, "item", {Mesh::Create(UnitSquare())});
        item.SetPosition(position);
        item.SetLocalScale(2.f);
        return item.Add<BaseItem>();
    }

    static void LoadLevel(const EventLevelLoad& level)
    {
        EventDispatcher::RaiseEvent(EventList::GamePlay::ON_LEVEL_LOADED, level);
    }

    static std::vector<std::string> ShownPlates()
    {
        std::vector<std::string> shown;
        for (const ThemeGroundConfig& entry : Pool::Get<GroundExtend>().grounds)
            if (entry.ground->activeSelf())
                shown.push_back(entry.themeId);
        return shown;
    }

    ThemeConfig themes = ThemeConfig::Load();
    SceneObject& holder = Scene::Create("holder");
    std::vector<std::string> complaints;

private:
    // Declared after the list it fills, so the list exists before the first message arrives and
    // outlives the subscription on destruction.
    Log::Subscription m_Complaints{[this](Log::Level, std::string_view message) { complaints.emplace_back(message); }};
};

TEST_F(GroundTest, TilesComeFromTheLevelsThemeOrElseFromTheFirst)
{
    // Index 1 is Beach. Without its W tile the lookup must come back empty instead of borrowing
    // the first theme's W: falling back is decided per theme, not per tile.
    std::erase_if(themes.groundThemeConfigModels[1].groundElements,
                  [](const GroundTile& tile) { return tile.Id == "W"; });
    themes.groundThemeConfigModels[0].groundElements.push_back({"H2O", themes.GetLevelMapTile("G", "Grass")});

    EXPECT_EQ(themes.GetLevelMapTile("S", "Beach").name(), "Beach_S");
    // Theme ids are matched by case, so "beach" counts as unknown and gets the first theme's tile.
    EXPECT_EQ(themes.GetLevelMapTile("S", "beach").name(), "Grass_S");
    EXPECT_EQ(themes.GetLevelMapTile("H20", "").name(), "Grass_H20");
    EXPECT_FALSE(themes.GetLevelMapTile("W", "Beach"));
    EXPECT_FALSE(themes.GetLevelMapTile("H2O", "Grass"));
}

TEST_F(GroundTest, EveryThemesPicturesCanBePainted)
{
    themes.GetGroundThemeModel();
    for (const GroundThemeModel& theme : themes.groundThemeModels)
    {
        EXPECT_EQ(theme.textures.size(), 3u) << theme.themeId;
        for (const TexturePtr& texture : theme.textures)
            EXPECT_EQ(texture->patches().front().paint().width(), texture->width());
    }
}

TEST_F(GroundTest, AStraightEdgeFillsItsLengthBetweenCapsThatKeepTheirs)
{
    for (const float angle : {0.f, 90.f, 180.f, 270.f})
        for (const float length : {4.f, 20.f})
            Spawn({{"S", {6.f, 2.f}, {length, 4.f}, angle}});
    RunFrames(2);

    for (const auto* edge : holder.GetAllInChildren<GroundSideStraightElement>())
    {
        // The x scale is the edge's length: at length 4 the caps take 0.5 each and the middle 3,
        // at length 20 the middle takes 19.
        const float length = edge->object().localScale().x;
        EXPECT_NEAR(edge->LeftTubeLength(), 0.5f, 0.001f);
        EXPECT_NEAR(edge->RightTubeLength(), 0.5f, 0.001f);
        EXPECT_NEAR(edge->MiddleTubeLength(), length - 1.f, 0.001f);
        // Takes the right tube's end, half a unit along its forward axis, through world space into
        // the edge's own space, where an edge of whatever length ends at 0.5.
        const Vec3 end = edge->object().InverseTransformPoint(edge->rightTube->TransformPoint(kForward / 2.f));
        EXPECT_NEAR(end.x, 0.5f, 0.001f);
    }
}

// Three cells each way, less the one at (4, 4).
TEST_F(GroundTest, AnIslandHasFloorInEveryCellAndAWallAllRound)
{
    const Vec2 cell{4.f};
    // No tile is placed at (0, 0), yet floor is expected there, and none is expected at (4, 4)
    // where the IC tile stands.
    Spawn({{"C", {-4.f, -4.f}, cell, 0.f},
           {"S", {0.f, -4.f}, cell, 0.f},
           {"C", {4.f, -4.f}, cell, 270.f},
           {"S", {-4.f, 0.f}, cell, 90.f},
           {"IC", {4.f, 4.f}, cell, 180.f},
           {"C", {4.f, 0.f}, cell, 180.f},
           {"C", {-4.f, 4.f}, cell, 90.f},
           {"C", {0.f, 4.f}, cell, 180.f}});
    RunFrames(2);

    const LayerMask ground = Layers::MaskOf(Layers::Named("Ground"));
    // The ray starts at 1 and is 1.05 long, so floor lower than -0.05 is missed. The sum is 8 just
    // at (4, 4) and at most 4 in the other eight cells.
    for (const float x : {-4.f, 0.f, 4.f})
        for (const float z : {-4.f, 0.f, 4.f})
            EXPECT_EQ(Physics::Raycast({{x, 1.f, z}, -kUp}, 1.05f, ground).has_value(), x + z < 8.f) << x << " " << z;

    const LayerMask walls = Layers::MaskOf(Layers::Named("Wall"));
    for (int degrees = 1; degrees < 360; degrees += 2)
    {
        const auto hit = Physics::Raycast({{0.f, 10.f, 0.f}, AngleAxis(degrees, kUp) * kForward}, 20.f, walls);
        ASSERT_TRUE(hit) << degrees;
        // The nearest wall is the notch's inner corner at (2, 2), about 2.83 from the middle; a
        // wall left standing between cells would be hit sooner. The outer walls are at 4 + 2 = 6.
        EXPECT_GT(hit->distance, 2.7f) << degrees;
        EXPECT_LT(std::max(std::abs(hit->point.x), std::abs(hit->point.z)), 6.05f) << degrees;
    }
}

TEST_F(GroundTest, ThePlateOfTheThemeIsStretchedUnderTheItemsOnlyWhileSwitchedOn)
{
    const GroundExtend::Items items{AddItem({-9.f, 0.f, 6.f}), AddItem({29.f, 0.f, 14.f})};
    game().isUsingGroundExtend = true;
    // The order matters: Candy must replace the Snow plate, and the last load, which has no items
    // to measure, must log its complaint and leave Candy's plate as it was.
    LoadLevel({"Snow", {items[0]}});
    LoadLevel({"Candy", items});
    LoadLevel({"Snow", {}});
    EXPECT_THAT(ShownPlates(), ElementsAre("Candy"));
    EXPECT_THAT(complaints, ElementsAre("No objects provided to calculate bounds!"));

    const SceneObject& plate = *Pool::Get<GroundExtend>().object().FindChild("Candy");
    const SceneObject& top = *plate.FindChild("PlatformExtend");
    // The two pictures reach from -10 to 30 in x and from 5 to 15 in z, so the middle is (10, 10).
    // A margin of 4 on each side turns 40 by 10 into 48 by 18.
    EXPECT_LT(glm::distance(plate.position(), Vec3{10.f, -0.125f, 10.f}), 0.01f);
    EXPECT_LT(glm::distance(plate.localScale(), Vec3{48.f, 1.f, 18.f}), 0.01f);
    EXPECT_LT(glm::distance(top.lossyScale(), Vec3{47.85f, 1.f, 17.85f}), 0.01f);
    EXPECT_LT(glm::distance(top.position(), Vec3{10.f, 0.f, 10.f}), 0.01f);

    game().isUsingGroundExtend = false;
    LoadLevel({"Candy", items});
    EXPECT_THAT(ShownPlates(), ElementsAre());
    Pool::Get<GroundExtend>().CheatSetGroundForItemDebug();
    EXPECT_THAT(ShownPlates(), ElementsAre("Grass"));
}

TEST_F(GroundTest, AnUnknownThemeGetsTheFirstWaterAndPlateAndIsReported)
{
    const Ref<MeshRenderer> sea = Scene::Find<WaterPlane>()->waterMeshRenderer;
    // Moves the sea away from the first theme's water, so the later check passes only if Moon sets
    // it back.
    LoadLevel({"Beach"});
    EXPECT_EQ(sea->material(), themes.groundThemeConfigModels[1].models->water);

    game().isUsingGroundExtend = true;
    // The item keeps the bounds complaint of an empty level out of the exact list below.
    LoadLevel({"Moon", {AddItem({})}});
    EXPECT_EQ(sea->material(), themes.groundThemeConfigModels[0].models->water);
    EXPECT_THAT(ShownPlates(), ElementsAre("Grass"));
    EXPECT_THAT(complaints, ElementsAre("Missing material setup for theme Moon",
                                        "No platform assigned! Moon => Fallback to default"));
}

// A prop's surf lies in the shore's shallows, which are lighter than the water that it fades into towards its edge: as
// the shipped theme draws it, it may add foam but never lays that water over the shallows.
TEST_F(GroundTest, ThePropsSurfLeavesTheShallowsNoDarker)
{
    const std::string theme = "Beach";
    LevelHelper::SpawnMap({theme, {{"S", {0.f, 0.f}, Vec2(IslandShape::kCell), 0.f}}}, holder, &themes);
    LoadLevel({theme});
    Screen::SetSize({200, 200});
    Scene::Create("camera").Add<Camera>().object().SetPositionAndRotation({0.f, 8.f, -4.f},
                                                                          FromEuler({90.f, 0.f, 0.f}));
    RunFrames(2);
    const Bitmap without = Renderer::Capture();

    // In the cell of sea beside the shore, where the props stand.
    const auto shipped = std::ranges::find(themes.groundThemeConfigModels, theme, &GroundThemeConfigModel::themeId);
    SceneObject& surf = AddScenery(holder, "surf", shipped->models->propSurf);
    surf.SetPosition({1.f, IslandShape::kSeaLevel, -4.f});
    const Bitmap with = Renderer::Capture();

    constexpr int kRounding = 2;
    int darker = 0;
    int changed = 0;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x)
        {
            const Pixel was = without.At(x, y);
            const Pixel now = with.At(x, y);
            // A pixel counts once, when at least one channel drops by more than 2: from 100 to 98
            // passes, to 97 counts.
            darker += now.r + kRounding < was.r || now.g + kRounding < was.g || now.b + kRounding < was.b;
            changed += now != was;
        }
    EXPECT_GT(changed, 1000) << "the surf is drawn";
    // Water laid over the shallows darkens hundreds of pixels. Where edges are smoothed by a filter, the surf's new
    // edges may shift a few pixels along the old ones towards their darker side.
    EXPECT_LE(darker, 40);
}

// The shallows keep the lighter of themselves and the water, so they must be lighter in every channel. The shipped
// themes are loaded by every ground test.
TEST(GroundThemes, ShallowsThatAreNotLighterThanTheWaterAreReportedWithTheTheme)
{
    // The first colour equals the water. The second is lighter in red and green, but its blue, d0,
    // is below the water's d8, so one failing channel must be enough.
    for (const std::string_view shallows : {"#1fc3d8", "#c2fbd0"})
    {
        Json theme = LoadJsonAsset("themes/beach.json");
        theme.Set("water", Json("#1fc3d8"));
        theme.Set("shallows", Json(shallows));
        EXPECT_THAT([&] { FromJson<GroundTheme>(theme, JsonStyle::Asset); },
                    testing::ThrowsMessage<JsonError>(HasSubstr("shallows: must be lighter than water in red, green "
                                                                "and blue, in the theme \"Beach\"")))
            << shallows;
    }
}

} // namespace
} // namespace Vexlo
