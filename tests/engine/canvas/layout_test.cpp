/*
 * Checks where rectangles end up when the window, their parent or their siblings change. Expected
 * values are worked out by hand in canvas units from the centre, y upwards, and compared with
 * world positions, anchored positions and sizes. Layout groups are given one frame to settle
 * before they are measured.
 */
#include "engine/canvas/canvas_test.h"
#include "engine/canvas/layout_group.h"
#include "engine/render/camera.h"

namespace Engine
{
namespace
{

using CanvasLayout = CanvasTest;

TEST_F(CanvasLayout, TheReferenceSizeFitsEveryWindowAndAnchorsFollowItsEdges)
{
    RectTransform& panel = Make<RectTransform>(root, {}, {});
    // The margins are 0 left, 100 below, 40 right and 0 above, which puts the panel's centre at
    // (-20, 50).
    panel.Stretch({0, 100}, {40, 0});
    RectTransform& corner = Make<RectTransform>(panel.object(), {-50, -50}, {100, 100});
    corner.SetAnchor({1, 1});

    // The smaller of the two window ratios sets the scale. For 450 by 1050 that is 450 / 1080, so
    // the height becomes 2520; for 768 by 1024 it is 1024 / 1920, so the width becomes 1440.
    const std::pair<Vec2Int, Vec2> cases[] = {
        {{540, 960}, {1080, 1920}}, {{450, 1050}, {1080, 2520}}, {{768, 1024}, {1440, 1920}}};
    for (const auto& [window, canvas] : cases)
    {
        Screen::SetSize(window);
        RunFrames(1);
        EXPECT_THAT(panel.size(), IsAt(canvas.x - 40, canvas.y - 100));
        EXPECT_THAT(corner.object().position(), IsAt(canvas.x / 2 - 90, canvas.y / 2 - 50));

        const Vec3 seen = root.Require<Canvas>().worldCamera()->WorldToScreenPoint(corner.object().position());
        EXPECT_THAT(corner.screenRect().center(), IsAt(seen.x, seen.y));
        // Local points count from the panel's centre: canvas.x / 2 - 90 + 20 and canvas.y / 2 - 50
        // - 50.
        EXPECT_THAT(panel.ScreenToLocal(seen), IsAt(canvas.x / 2 - 70, canvas.y / 2 - 100));
    }
}

TEST_F(CanvasLayout, MovingOrReparentingTheObjectMovesTheRectangle)
{
    RectTransform& small = Make<RectTransform>(root, {100, 0}, {200, 200});
    RectTransform& icon = Make<RectTransform>(root, {}, {50, 50});
    icon.SetAnchor({0, 1});

    icon.object().SetPosition({40, 60, 0});
    // The anchor is the canvas's top left corner at (-540, 960), and 40 + 540 = 580, 60 - 960 =
    // -900.
    EXPECT_THAT(icon.anchoredPosition(), IsAt(580, -900));

    icon.object().SetParent(&small.object());
    EXPECT_THAT(icon.object().position(), IsAt(40, 60));
    // The icon stays in place but now measures from the top left corner of small, at (0, 100).
    EXPECT_THAT(icon.anchoredPosition(), IsAt(40, -40));

    small.SetSizeDelta({400, 200});
    // Widening small about its centre moves its left edge from 0 to -100, and the icon keeps its
    // 40 from there.
    EXPECT_THAT(icon.object().position(), IsAt(-60, 60));
}

TEST_F(CanvasLayout, ARectangleLaidOutOffTheCanvasKeepsItsAnchoring)
{
    RectTransform& bar = Scene::Create("bar").Add<RectTransform>();
    bar.SetAnchors({0, 1}, {1, 1});
    bar.SetAnchoredPosition({0, -50});
    // Passing false keeps the anchored values instead of the world position. The default size of
    // 100 then adds to the stretched width, 1080 + 100, and the top edge gives 960 - 50 = 910.
    bar.object().SetParent(&root, false);

    EXPECT_THAT(bar.object().position(), IsAt(0, 910));
    EXPECT_THAT(bar.size(), IsAt(1180, 100));
}

TEST_F(CanvasLayout, NestedGroupsSettleInOneFrameAndCloseUpOverHiddenChildren)
{
    auto& column = Make<VerticalLayoutGroup>(root, {}, {});
    column.object().Add<ContentSizeFitter>();
    column.spacing = {0, 20};
    column.padding = {5, 5};
    auto& grid = Make<GridLayoutGroup>(column.object(), {}, {}, 2);
    grid.object().Add<ContentSizeFitter>();
    grid.spacing = {10, 10};
    for (int i = 0; i < 3; ++i)
        Make<RectTransform>(grid.object(), {}, {100, 50});
    RectTransform& footer = Make<RectTransform>(column.object(), {}, {60, 30});

    RunFrames(1);
    // The grid is 210 by 110. Padding makes the width 220, and the height is 110 + 20 + 30 + 10 =
    // 170.
    EXPECT_THAT(column.rectTransform().size(), IsAt(220, 170));
    EXPECT_THAT(grid.object().child(1).position(), IsAt(55, 55));
    // The third cell is alone in its row and is centred there.
    EXPECT_THAT(grid.object().child(2).position(), IsAt(0, -5));
    EXPECT_THAT(footer.object().position(), IsAt(0, -65));

    grid.object().child(0).SetActive(false);
    RunFrames(1);
    EXPECT_THAT(grid.object().child(1).position(), IsAt(-55, 25));
    // With one row left the grid is 50 high and the column 110, so the footer's centre is at 55 -
    // 5 - 50 - 20 - 15 = -35.
    EXPECT_THAT(footer.object().position(), IsAt(0, -35));
}

} // namespace
} // namespace Engine
