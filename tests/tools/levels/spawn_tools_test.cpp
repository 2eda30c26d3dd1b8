/*
 * Exercises the level tools that put objects into a scene: spawn areas, the preset editor and the
 * screenshot grid fed by a sheet. The fixture gathers what is logged at error level or above, so a
 * test can check that a bad item id is reported as well as left out. The sheet comes from a
 * loopback server, which also records the address that was asked for.
 */
#include "engine/loop/loop.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "gameplay/items/base_item.h"
#include "gameplay/items/item_catalog.h"
#include "gameplay/items/item_templates.h"
#include "platform/http/http.h"
#include "support/servers/loopback_server.h"
#include "tools/levels/bake/preset_templates.h"
#include "tools/levels/spawn/level_editor_config.h"
#include "tools/levels/spawn/level_screenshot.h"
#include "tools/levels/spawn/preset_editor.h"
#include "tools/levels/spawn/spawn_area.h"

namespace Vexlo
{
namespace
{

using testing::ElementsAre;

MATCHER_P(IsAt, expected, "")
{
    // The tolerance allows for expected values that are rounded to three decimals, such as 2.165.
    return glm::distance(arg, expected) < 0.01f;
}

class SpawnTools : public testing::Test
{
protected:
    // The loop is reset before the members go, so an error logged during the reset still finds
    // watch and errors alive.
    ~SpawnTools() override { Loop::Reset(); }

    std::shared_ptr<GameplayItemPrefabConfig> kinds =
        std::make_shared<GameplayItemPrefabConfig>(LoadItemPrefabConfig());
    std::vector<std::string> errors;
    // It must stay declared after errors: members are destroyed in reverse order, so the callback
    // is gone before the list it writes to.
    Log::Subscription watch{[this](Log::Level level, std::string_view message) {
        if (level >= Log::Level::Error)
            errors.emplace_back(message);
    }};
};

TEST(SpawnArea, ShapesHaveTheirCountsAndCorners)
{
    // Checks one shape filled and then as a border. The area is moved to x 10 first, so a position
    // that ignores spawnPos fails.
    const auto check = [](SpawnArea&& area, size_t full, const Vec3& first, size_t border) {
        area.spawnPos = {10.f, 0.f, 0.f};
        EXPECT_EQ(area.Positions().size(), full);
        EXPECT_THAT(area.Positions().front(), IsAt(area.spawnPos + first));
        area.spawnType = SpawnTypes::Border;
        EXPECT_EQ(area.Positions().size(), border);
    };
    // The rectangle has 10 by 10 places, of which 4 * 10 - 4 = 36 lie on the border. The circle
    // has rings of 6, 12 and 18, and the hexagon adds a centre to the same rings, which makes 37.
    // The triangle has rows of 1 to 5, and its border setting still gives 15.
    check(RectangeSpawnArea(), 100, {-7.5f, 0.f, -7.5f}, 36);
    check(CircleSpawnArea(), 36, {1.5f, 0.f, 0.f}, 18);
    check(TriangleSpawnArea(), 15, {0.f, 0.f, 2.165f}, 15);
    check(HexagonSpawnArea(), 37, {-6.75f, 0.f, -3.897f}, 18);

    TriangleSpawnArea smallest;
    smallest.sideLength = 1;
    check(std::move(smallest), 1, {0.f, 0.f, 0.433f}, 1);
}

TEST_F(SpawnTools, APreviewStacksItemsAndHoldsOnlyTheLowestStill)
{
    HexagonSpawnArea area;
    area.radius = 0;
    area.verticalCount = 3;
    area.spawnPos = {1.f, 0.f, 2.f};
    const auto items = area.CreatePreview(*kinds, "", "dice").GetAllInChildren<BaseItem>();
    ASSERT_EQ(items.size(), 3u);
    // With radius 0 the area is a single column, so the third item stands two item heights above
    // the first.
    EXPECT_THAT(items[2]->object().position(), IsAt(Vec3(1.f, 2.f * ItemCatalog::Get().Find("dice")->height, 2.f)));
    EXPECT_TRUE(items[0]->Rb().isKinematic());
    EXPECT_FALSE(items[1]->Rb().isKinematic());

    EXPECT_EQ(area.CreatePreview(*kinds, "", "unicorn").childCount(), 0);
    EXPECT_THAT(errors, ElementsAre("Missing item id unicorn"));
}

TEST_F(SpawnTools, PresetsArePlacedInASquareGridAndTheirGroupsSwapItemsInPlace)
{
    const Composer composer({{.id = "pair", .items = {{.item = "dice", .at = {1.f, 0.f, 2.f, 0.f}}}}});
    auto& editor = Scene::Create("editor").Add<PresetEditor>();
    editor.spawnPresetConfig = std::make_shared<SpawnPresetConfig>(MakePresetTemplates(composer, kinds));
    editor.spawnParent = editor.object();
    editor.spawnPresetSetups = {{"pair", 2}, {"pair", 0}, {"pair", 3}};
    editor.Spawn();
    // Spawning twice must still leave 2 + 0 + 3 = 5 presets, so the second call has to replace
    // what the first one made.
    editor.Spawn();
    ASSERT_EQ(editor.object().childCount(), 5);
    // Five presets need a grid three wide. Index 4 is then column 1, row 1, and at a spacing of 40
    // that is 40,40.
    EXPECT_THAT(editor.currentPresets[4]->object().position(), IsAt(Vec3(40.f, 0.f, 40.f)));

    SpawnPresetChild& group = *editor.currentPresets[4]->presetChildren.at(0);
    EXPECT_THAT(group.GetItemIdsByExp().value(),
                testing::AllOf(testing::Contains("cookie"), testing::Not(testing::Contains("pizza"))));
    group.ReplaceItems();
    EXPECT_THAT(errors, ElementsAre("newItemId is empty"));
    group.newItemId = "cookie";
    group.ReplaceItems();
    ASSERT_EQ(group.object().childCount(), 2);
    EXPECT_EQ(group.currentItemId, "cookie");
    EXPECT_EQ(group.object().child(1).Require<BaseItem>().GetItemId(), "cookie");
    // The preset lists two places as x and z pairs, 1,0 and 2,0. The second child therefore stands
    // at 40 + 2 = 42, where the dice was before the swap.
    EXPECT_THAT(group.object().child(1).position(), IsAt(Vec3(42.f, 0.f, 40.f)));
}

TEST_F(SpawnTools, TheReviewSheetPicksTheItemsOfTheGrid)
{
    LoopbackServer server(
        "dice,TRUE\r\ncookie,TRUE\r\nmaki,true\nlonely\nunicorn,TRUE\npear,TRUE,note\nlemon,TRUE\npie,TRUE\n", 200);
    const auto editorConfig = std::make_shared<LevelEditorConfig>();
    editorConfig->itemPrefabConfig = kinds;
    auto& tool = Scene::Create("tool").Add<LevelScreenshot>();
    tool.levelEditorConfig = editorConfig;
    tool.url = server.url() + "/sheet/edit?gid=7";
    tool.SpawnObjects(true);
    Platform::Http::WaitForAnswers();
    // The answer has to arrive and a frame has to run before the spawned objects can be read.
    Loop::RunFrame(0.f);

    ASSERT_EQ(tool.spawnedObjects.size(), 4u);
    EXPECT_EQ(tool.spawnedObjects[0]->name(), "cookie");
    EXPECT_THAT(tool.spawnedObjects[3]->position(), IsAt(Vec3(0.f, 0.f, 2.f)));
    // The unicorn row is picked but has no prefab, so it logs the one error and takes no place
    // among the four objects.
    EXPECT_THAT(errors, ElementsAre("Missing item with name unicorn"));
    EXPECT_THAT(server.Requests(1).at(0).target, testing::EndsWith("/sheet/export?format=csv&gid=7"));

    tool.levelObjects = {kinds->GetItemPrefab("dice")};
    tool.ArrangeObjects();
    // Arranging a new list removes the objects of the earlier grid, which leaves the single dice.
    EXPECT_EQ(Scene::FindAll<BaseItem>().size(), 1u);
}

} // namespace
} // namespace Vexlo
