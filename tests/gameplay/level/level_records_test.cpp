/*
 * Checks how level numbers map to assets and how level files are read, with no scene or running
 * game. Ground text goes through LevelDataAdapter and is boiled down by Describe to one line, so
 * that several spellings of the same ground can be held against one expected string. The last test
 * takes an older model through conversion, asset text and parsing, and looks at what survives.
 */
#include "gameplay/level/level_config.h"
#include "gameplay/level/level_config_model.h"
#include "gameplay/level/level_data_adapter.h"

#include <gtest/gtest.h>

namespace Vexlo
{
namespace
{

using namespace Engine;

std::string Describe(const std::optional<MapData>& map)
{
    // value() throws on an empty optional, so a map that was not read fails the test instead of
    // giving an empty description.
    std::string text = map.value().groupSkinId + ":";
    for (const MapTileData& tile : map->listMapTileData)
        text += fmt::format(" {}@{},{} {}x{} r{}", tile.id, tile.position.x, tile.position.y, tile.scale.x,
                            tile.scale.y, tile.rotateAngle);
    return text;
}

// The empty group C adds no tile, and the G tile has no "r", which reads as an angle of 0.
constexpr const char* kGround = R"({"elts":{"S":[{"p":{"x":1,"y":2},"r":90,"s":{"x":8,"y":4}}],"C":[],)"
                                R"("G":[{"p":{"x":3,"y":4},"s":{"x":4,"y":4}}]}})";
constexpr const char* kGroundTiles = "Snow: S@1,2 8x4 r90 G@3,4 4x4 r0";

TEST(LevelConfig, LevelsLoopPastTheEnd)
{
    LevelConfig levels;
    levels.listLevelDatas.resize(100);
    // Each case is loop start, level asked for and asset expected. From 50 the loop has 51 levels,
    // 50 to 100, so 101 gives 50, 151 gives 100 and 152 gives 50 again. A start at 100 repeats one
    // level for good.
    const std::array<int, 3> cases[] = {{50, 100, 100}, {50, 101, 50},   {50, 151, 100},
                                        {50, 152, 50},  {100, 777, 100}, {1, 201, 1}};
    for (const auto& [loopStart, level, asset] : cases)
    {
        levels.startLoopLevel = loopStart;
        EXPECT_EQ(levels.GetLevel(level), asset) << level;
    }
    // A loop that starts past the last of the 100 assets has no level to give.
    levels.startLoopLevel = 101;
    EXPECT_THROW(levels.GetLevel(101), JsonError);
    // Levels count from 1, so 0 is out of range and not the first asset.
    EXPECT_THROW(levels.GetLevelDataSO(0), std::out_of_range);
}

TEST(LevelFiles, GroundReadsAlikeEscapedNestedOrAsPreset)
{
    // Here the ground is a string that holds JSON, below it is a plain object. The skin passed as
    // an argument wins over the "Beach" in the file.
    const Json escaped = Json().Set("GroundJson", kGround).Set("GroundEditorJson", kGround).Set("GroundSkin", "Beach");
    const Json nested = Json().Set("GroundJson", Json::Parse(kGround));

    EXPECT_EQ(Describe(LevelDataAdapter::GetMapData("Snow", escaped.Dump())), kGroundTiles);
    EXPECT_EQ(Describe(LevelDataAdapter::GetMapData("Snow", nested.Dump())), kGroundTiles);
    EXPECT_EQ(Describe(LevelDataAdapter::GetMapData("Snow", GroundShapePresetParameters{"id", kGround, ""})),
              kGroundTiles);
}

TEST(LevelFiles, EmptyGivesNothingAndMalformedThrows)
{
    // Empty text and a JSON null mean that there is no data, which is no error. Anything else that
    // is incomplete throws.
    EXPECT_FALSE(LevelDataAdapter::GetMapData("", ""));
    EXPECT_FALSE(LevelDataAdapter::GetAllItemData("null"));
    // Cut-off text, a missing or empty ground, a tile without a position, a word in place of a
    // number, and 1e39, which is valid JSON but beyond the largest float of about 3.4e38.
    for (const char* text : {"{", "{}", R"({"GroundJson":{}})", R"({"GroundJson":{"elts":{"G":[{"r":0}]}}})",
                             R"({"GroundJson":{"elts":{"G":[{"p":{"x":"NaN","y":2},"s":{"x":4,"y":4}}]}}})",
                             R"({"GroundJson":{"elts":{"G":[{"p":{"x":1,"y":2},"s":{"x":4,"y":1e39}}]}}})"})
        EXPECT_THROW(LevelDataAdapter::GetMapData("", text), JsonError) << text;
    for (const char* text : {R"({"InstantiateData":[{"itemData":[{}]}]})",
                             R"({"InstantiateData":[{"itemData":[{"pos":{"x":"-Infinity"},"rot":{}}]}]})"})
        EXPECT_THROW(LevelDataAdapter::GetAllItemData(text), JsonError) << text;
}

TEST(LevelFiles, OlderLevelConvertsToAnAssetThatReadsBack)
{
    LevelConfigModel model;
    model.groundSkin = "Snow";
    model.levelObjectives = {{"pear", 2}};
    // The doubled braces are fmt's way to write a literal one; kGround goes in as a nested object.
    model.mapData = TextAsset::FromText(fmt::format(R"({{"GroundJson":{}}})", kGround));
    // Pear comes in two blocks with plum between them. Conversion gathers both under one id, so
    // two spawns come out, with the pear at x 3 as the second entry of the first.
    model.itemInstantiateItemData = TextAsset::FromText(R"({"InstantiateData":[
        {"itemId":"pear","itemData":[{"pos":{"x":1},"rot":{"y":90},"sk":true}]},
        {"itemId":"plum","itemData":[{"pos":{"x":2},"rot":{},"scale":{"x":2,"y":2,"z":2}}]},
        {"itemId":"pear","itemData":[{"pos":{"x":3},"rot":{}}]}]})");
    model.ConvertToLevelSpawnData(0);
    LevelDataSO converted = model.CreateLevelDataSO(0);
    converted.RemakeLevelSpawnData();

    // Goes through the text form, so a field that is lost in writing or refused in reading shows
    // up here.
    const auto level = FromJson<LevelDataSO>(Json::Parse(ToAssetText(converted)), JsonStyle::Asset);
    EXPECT_EQ(Describe(level.GetMapData()), kGroundTiles);
    EXPECT_EQ(level.listObjectives.at(0).amount, 2);
    const std::vector<ItemSpawn>& spawns = level.levelSpawnData.listItemSpawns;
    ASSERT_EQ(spawns.size(), 2u);
    const ItemData pear = spawns[0].listSpawnDatas.at(0).ToItemData(spawns[0].id);
    EXPECT_EQ(pear.eulerAngle, Vec3(0.f, 90.f, 0.f));
    // No scale was given, and it has to come out as 1, since 0 would make the item vanish.
    EXPECT_EQ(pear.localScale, Vec3(1.f));
    EXPECT_TRUE(pear.isStartKinematic);
    EXPECT_EQ(spawns[0].listSpawnDatas.at(1).p.x, 3.f);
    EXPECT_EQ(spawns[1].listSpawnDatas.at(0).s.y, 2.f);
}

} // namespace
} // namespace Vexlo
