/*
 * Tests the level baker on small JSON sources, which are baked and converted to level data, or
 * refused with a message that tells the fault. Source supplies a level that bakes, and a test
 * replaces a member or two of it, so a failure points at those members. Two tests write files of
 * their own to a temporary folder and set it as the asset override. The last one bakes the shipped
 * sources and compares their summaries with a stored text.
 */
#include "tools/levels/bake/level_baker.h"

#include "engine/loop/loop.h"
#include "engine/records/asset.h"
#include "gameplay/hole/hole_config.h"
#include "platform/assets.h"
#include "platform/files.h"
#include "support/harness/temporary_folder.h"

namespace Vexlo
{
namespace
{

using testing::HasSubstr;

// A level that bakes, with some of its members replaced.
Json Source(const std::string& changes)
{
    Json source = Json::Parse(R"({"theme": "Grass", "time": 60, "goals": "dice", "map": ["...", "...", ".@."],
                                  "items": [{"item": "dice", "at": [0,2]}]})");
    const Json members = Json::Parse("{" + changes + "}");
    for (const auto& [name, value] : members.AsObject())
        source.Set(name, value);
    return source;
}

class LevelBakerTest : public testing::Test
{
protected:
    ~LevelBakerTest() override { Loop::Reset(); }

    LevelDataSO Bake(const std::string& changes) const
    {
        return LevelBaker::Convert(baker.Bake(FromJson<LevelSource>(Source(changes), JsonStyle::Asset)).model, 1);
    }

    LevelBaker baker;
};

TEST_F(LevelBakerTest, ASourceBecomesAPlayableLevel)
{
    // Two places, each mirrored in x and stacked two high, make 2 * 2 * 2 = 8 pieces, shared by
    // dice and cookie. The goal without a number comes out as all 4 dice, while "cookie:2" stays
    // at 2.
    const LevelDataSO level = Bake(R"("goals": "dice cookie:2", "items": [{"item": "Bomb", "at": [4,4]},
        {"item": "dice cookie", "stack": 2, "by": "Layer", "at": [1,0, 1,1], "mirror": "x"}])");

    const std::vector<ItemSpawn>& spawns = level.levelSpawnData.listItemSpawns;
    // One entry each for dice and cookie; the bomb is held apart, in levelBoomData.
    ASSERT_EQ(spawns.size(), 2u);
    EXPECT_EQ(spawns[0].listSpawnDatas.at(0).p.ToVector3() - level.mapCenter, Vec3(1.f, 0.f, 4.f));
    EXPECT_TRUE(spawns[0].listSpawnDatas[0].kinematic);
    EXPECT_GT(spawns[1].listSpawnDatas.at(3).p.y, 0.f);
    EXPECT_EQ(ToJsonText(level.listObjectives), R"([{"id":"dice","amount":4},{"id":"cookie","amount":2}])");
    EXPECT_EQ(level.levelBoomData.value().listBombDatas.size(), 1u);
    // One tile for each cell of the 3 by 3 map, the one marked @ included.
    EXPECT_EQ(level.GetMapData().value().listMapTileData.size(), 9u);
}

TEST_F(LevelBakerTest, TrimmedPiecesGiveWayToTheShoreAndToEarlierItems)
{
    const auto count = [&](const std::string& members) {
        const std::string piece = R"({"item": "dice", "rectangle": [3,1], )" + members + "}";
        // The goal in Source is "dice" without a number, so its amount is the number of dice that
        // were left after trimming.
        return Bake(R"("items": [{"item": "pear", "at": [0,2]}, )" + piece + "]").listObjectives.at(0).amount;
    };
    // Each place gets a row of three dice, 2 apart. At (0, 2) the middle one meets the pear, and
    // at (5, 0) the one at x = 7 is past the shore at 6, so 2 + 2 = 4 remain.
    EXPECT_EQ(count(R"("spacing": 2, "at": [0,2, 5,0], "trim": "Stacks")"), 4);
    // Here a copy goes as a whole when one of its dice does not fit. The first two places lose all
    // three, and the untouched row at (0, 4) leaves 3.
    EXPECT_EQ(count(R"("spacing": 2, "at": [0,2, 5,0, 0,4], "trim": "Copies")"), 3);
}

TEST_F(LevelBakerTest, RefusesWhatCannotBePlayed)
{
    // Each case pairs the changed members with a part of the message expected. The rest of the
    // source stays as it bakes, so "dice:2" fails against the single die there.
    const std::pair<std::string, std::string> cases[] = {
        {R"("items": [{"item": "unicorn"}])", "no item has the id unicorn"},
        {R"("items": [{"preset": "unicorn"}])", "no preset has the id unicorn"},
        {R"("theme": "Moon")", "no theme has the id Moon"},
        {R"("items": [{"item": "dice", "on": "q"}])", "no mark 'q'"},
        {R"("items": [{"item": "dice", "at": [0,2, 0.3,2]}])", "dice at (0.0, 2.0) overlaps dice"},
        {R"("items": [{"item": "dice", "at": [0,2]}, {"item": "Bomb", "at": [1.5,2]}])", "too close"},
        {R"("items": [{"item": "dice", "stack": 9, "at": [0,2]}, {"item": "Bomb", "at": [0,4.5]}])", "hides Bomb"},
        {R"("items": [{"item": "dice", "at": [5.9,0]}])", "dice at (5.9, 0.0) has no ground"},
        {R"("items": [{"item": "dice", "at": [5.6,5.6]}])", "has no ground"},
        {R"("items": [{"item": "pear", "pyramid": [2,2], "at": [0,2]}])", "has no ground"},
        {R"("goals": "dice:2")", "asks for 2 of dice, and the level has 1"},
        {R"("goals": "pie", "items": [{"item": "pie", "at": [0,2]}])", "too small for pie"},
        {R"("goals": "a b c d e f")", "the bar has 5 slots"},
        {R"("map": ["...", ".@.", " . "])", "too narrow"},
        {R"("map": [".@  ..", "..  .."])", "cannot be reached"},
        {R"("map": ["..", ".."])", "exactly one @"},
    };
    // The baking is wrapped in a lambda because the matcher calls it itself. An exception of an
    // unrelated type fails the case, as does a LevelFault with another message.
    for (const auto& fault : cases)
        EXPECT_THAT([&] { Bake(fault.first); }, testing::ThrowsMessage<LevelFault>(HasSubstr(fault.second)));
}

// A die first fits the hole at its second level, six units wide. That keeps its middle three units from every wall, so
// its opening misses the outer corners of the island, though it sweeps round an inner corner.
TEST_F(LevelBakerTest, RefusesAnItemOutOfReachOfTheSmallestHoleThatTakesIt)
{
    const TemporaryFolder folder;
    HoleConfig growing = HoleConfig::Load();
    growing.BaseSize = 0.7f; // takes a blueberry, not a die
    // The second level is 0.7 + 5.3 = 6 units wide, which gives the radius of 3 that the cases
    // below are worked out from.
    growing.SizeIncreasePerLevel = 5.3f;
    growing.RequiredXpPerLevel = {1};
    growing.UseSlowXp = false;
    std::filesystem::create_directories(folder.path() / "config");
    Platform::WritePrivateFile(folder.path() / "config/hole.json", ToAssetText(growing));
    Platform::Assets::SetOverrideFolder(folder.path());
    // Built once the override is set; the fixture's own baker was constructed before the test body
    // began.
    const LevelBaker growingBaker;

    const std::string square = R"("map": ["...", "...", ".@."])";
    const std::string bent = R"("map": ["..  ", "..  ", "....", ".@.."])";
    // The square's walls are 6 from its centre, so the hole's middle gets no nearer to a corner
    // than (3, 3). A die at (5, 5) is 2.83 from there, within the radius of 3; one at (5.2, 5.2)
    // is 3.11 away and out of reach.
    const std::tuple<std::string, std::string, bool> cases[] = {
        {square, "5,5", true},        {square, "5.2,5.2", false},  {square, "-5.2,5.2", false},
        {square, "-5.2,-5.2", false}, {square, "5.2,-5.2", false}, {bent, "-0.4,-0.4", true}};
    for (const auto& [map, at, isWithinReach] : cases)
    {
        SCOPED_TRACE(map + " at " + at);
        // The blueberry is something the first, 0.7 wide hole can take. The text is left open
        // after the die's coordinates and closed on the next line.
        const std::string items = R"("items": [{"item": "blueberry", "at": [-4,-4]}, {"item": "dice", "at": [)" + at;
        const auto source = FromJson<LevelSource>(Source(map + ", " + items + "]}]"), JsonStyle::Asset);
        if (isWithinReach)
            EXPECT_NO_THROW(growingBaker.Bake(source));
        else
            EXPECT_THAT([&] { growingBaker.Bake(source); },
                        testing::ThrowsMessage<LevelFault>(HasSubstr("is out of reach of the hole at level 2")));
    }
}

TEST_F(LevelBakerTest, ARefusalNamesTheFile)
{
    const TemporaryFolder folder;
    Platform::WritePrivateFile(folder.path() / "broken.json", Source(R"("goals": "dice:2")").Dump());
    Platform::Assets::SetOverrideFolder(folder.path());
    // From a file, the fault arrives as an AssetError whose message puts the file's name before
    // the reason.
    EXPECT_THAT([&] { baker.BakeFile("broken.json"); },
                testing::ThrowsMessage<AssetError>(HasSubstr("broken.json: the objective asks")));
}

// Whatever moves a shipped level, be it its source, an item's shape or the baking, shows in a reviewed diff of the file
// that pins what each holds. docs/levels.md tells how to write it again.
TEST_F(LevelBakerTest, EveryShippedLevelHoldsWhatItsContentsPin)
{
    // The summaries are joined in the order of ListSources and compared as one text, so a level
    // added, removed or moved in that order fails here too.
    std::string baked;
    for (const std::string& name : LevelBaker::ListSources())
        baked += baker.BakeFile(name).Summary(name);
    EXPECT_EQ(Platform::Assets::ReadText("levels/contents.txt"), baked)
        << "If the change is meant, run: build/bin/tarnlow-levels check > assets/levels/contents.txt";
}

} // namespace
} // namespace Vexlo
