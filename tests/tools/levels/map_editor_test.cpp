/*
 * Paints tiles into a map editor and checks the ground elements derived from them, and that a
 * saved map survives being loaded again. Elements() flattens the result of ProcessTilemap into one
 * line of text per element, so a test compares id, centre, size and turn in stored order.
 */
#include "tools/levels/map/map_editor.h"

#include "engine/records/serialize.h"
#include "tools/levels/bake/island.h"

#include <fmt/ranges.h>

namespace Vexlo
{
namespace
{

using testing::ElementsAre;

class MapEditorTest : public testing::Test
{
protected:
    MapEditorTest()
    {
        editor.mapTileConfig.mapTilePairs = {{"G", "floor"}, {"S", "edge", {}, 90.f}, {"IC", "bend", {}, 90.f}};
    }

    void Paint(const std::string& sprite, const Vec2Int& first, const Vec2Int& last)
    {
        for (int x = first.x; x <= last.x; ++x)
            for (int y = first.y; y <= last.y; ++y)
                editor.tilemap.SetTile({x, y}, std::make_shared<Tile>(sprite));
    }

    std::vector<std::string> Elements() const
    {
        std::vector<std::string> lines;
        const OriginalLevel::GroundJsonData ground = editor.ProcessTilemap();
        for (const auto& [id, elements] : ground.elts->groups)
            for (const auto& [p, r, s] : elements)
                lines.push_back(fmt::format("{} at {},{} size {},{} turn {}", id, p->x, p->y, s->x, s->y, r));
        return lines;
    }

    MapEditor editor;
};

TEST_F(MapEditorTest, EachRunBecomesOneElement)
{
    EXPECT_TRUE(editor.ProcessTilemap().elts->groups.empty());

    Paint("edge", {0, 0}, {2, 1});
    Paint("floor", {3, 0}, {5, 1});
    Paint("bend", {6, 0}, {6, 0});
    // A cell is 4 units wide. The edge run of 3 by 2 cells is centred at 6,4, and its turn of 90
    // swaps the size 12,8 to 8,12. The bend cell has its centre at 26,2 but is recorded at 22,6,
    // one cell lower in x and one higher in y.
    EXPECT_THAT(Elements(),
                ElementsAre("G at 18,4 size 12,8 turn 0", "S at 6,4 size 8,12 turn 90", "IC at 22,6 size 4,4 turn 90"));
}

TEST_F(MapEditorTest, EmptyCellsDoNotEndARunButAnotherSpriteDoesEvenWithoutAPair)
{
    Paint("floor", {0, 0}, {0, 0});
    Paint("floor", {0, 3}, {0, 3});
    Paint("scribble", {0, 4}, {0, 4});
    Paint("floor", {0, 5}, {0, 5});
    // Cells 0 to 3 form one run of 16 units across the gap. The unpaired tile at 4 yields no
    // element, yet cell 5 starts a new one.
    EXPECT_THAT(Elements(), ElementsAre("G at 2,8 size 4,16 turn 0", "G at 2,22 size 4,4 turn 0"));
}

TEST(MapEditor, AMapIsTheSameAfterLoadingAndSaving)
{
    const std::vector<std::string> rows{"  ....  ", " ...... ", "........", "...  ...",
                                        "...  ...", "........", "........"};
    std::vector<std::string> source = rows;
    source.back().front() = Island::kStartMark;
    const OriginalLevel::GroundJsonData saved = Island(source, MapEditor::Load()).Ground();

    MapEditor editor = MapEditor::Load();
    // This tile lies far outside the saved map. If LoadMap left it in place, both comparisons
    // would fail.
    editor.tilemap.SetTile({20, 20}, editor.ruleTile);
    editor.LoadMap(saved);
    EXPECT_EQ(DrawMap(editor.tilemap), rows);
    EXPECT_EQ(ToJsonText(editor.ProcessTilemap()), ToJsonText(saved));
}

} // namespace
} // namespace Vexlo
