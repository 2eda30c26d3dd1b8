/*
 * Makes the rectangles that the rest of the kit hangs its pictures and controls on. Box creates a
 * child and has Adopt size it; Layer, Row, Column and Grid all start from Box. ScrollList is a
 * masked Layer with a Row or a Column inside.
 */
#include "engine/canvas/rect_mask.h"
#include "ui/kit/kit.h"

namespace Vexlo::Kit
{

namespace
{

Widget<LayoutGroup> Hugging(LayoutGroup& group, Vec2 gap)
{
    // The fitter takes the size from the children, so the zero size that Box starts with does not
    // matter.
    group.spacing = gap;
    group.object().Add<ContentSizeFitter>();
    return Widget(group);
}

} // namespace

Widget<RectTransform> Adopt(SceneObject& object, Vec2 size)
{
    // Keeps a RectTransform that is already there but overwrites its size. The position is left
    // alone; Box sets it.
    return Widget(object.GetOrAdd<RectTransform>()).Size(size.x, size.y);
}

Widget<RectTransform> Box(SceneObject& parent, std::string name, Vec2 size)
{
    return Adopt(parent.CreateChild(std::move(name)), size).At(0, 0);
}

Widget<RectTransform> Layer(SceneObject& parent, std::string name)
{
    return Box(parent, std::move(name)).Fill();
}

Widget<LayoutGroup> Row(SceneObject& parent, std::string name, float gap)
{
    return Hugging(*Box(parent, std::move(name)).With<HorizontalLayoutGroup>(), Vec2(gap));
}

Widget<LayoutGroup> Column(SceneObject& parent, std::string name, float gap)
{
    return Hugging(*Box(parent, std::move(name)).With<VerticalLayoutGroup>(), Vec2(gap));
}

Widget<LayoutGroup> Grid(SceneObject& parent, std::string name, int columns, Vec2 gap)
{
    return Hugging(*Box(parent, std::move(name)).With<GridLayoutGroup>(columns), gap);
}

Widget<ScrollView> ScrollList(SceneObject& parent, std::string name, float gap, ScrollView::Direction direction)
{
    auto list = Layer(parent, std::move(name)).With<ScrollView>(direction);
    // Cuts off the entries that lie outside the window.
    list.object().GetOrAdd<RectMask>();

    const bool isVertical = direction == ScrollView::Direction::Vertical;
    // The pivot is on the edge where the list starts, so a column grows downwards and a row to the
    // right as entries are added.
    auto content = isVertical ? Column(list, "content", gap).Pivot(0.5f, 1.f).Top(0, 0)
                              : Row(list, "content", gap).Pivot(0.f, 0.5f).Left(0);
    content->padding = isVertical ? Vec2(0.f, gap) : Vec2(gap, 0.f);
    list->content = content;
    return list;
}

SceneObject& Content(const Widget<ScrollView>& list)
{
    return list->content->object();
}

} // namespace Vexlo::Kit
