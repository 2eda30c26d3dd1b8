/*
 * Builds a row of three dots and a row of two under the holder, each with its first page marked,
 * and shows the one that totalIndex asks for.
 */
#include "ui/kit/kit.h"
#include "ui/widgets/ui_scroll_indices.h"

namespace Vexlo
{

namespace
{

ScrollImageIndices BuildDots(SceneObject& holder, int pages)
{
    ScrollImageIndices dots{.parentObj = Kit::Row(holder, "dots", 16)};
    for (int page = 0; page < pages; ++page)
    {
        auto place = Kit::Box(*dots.parentObj, "dot", {28, 28});
        dots.imgOn.push_back(Kit::Plate(place, "imgOn", "circle", {28, 28}).Tint(Kit::kYellow));
        dots.imgOff.push_back(Kit::Plate(place, "imgOff", "circle", {20, 20}).Tint(kWhite.WithAlpha(0.45f)));
    }
    // Null will do, since SetIndex does not read the page.
    dots.SetIndex(nullptr, 0);
    return dots;
}

} // namespace

UIScrollIndices& BuildScrollIndices(SceneObject& holder)
{
    auto& indices = holder.Add<UIScrollIndices>();
    // The order counts: SetIndex takes entry 1 for two pages and entry 0 otherwise.
    indices.scrollImageIndices = {BuildDots(holder, 3), BuildDots(holder, 2)};
    indices.OnTotalsItemUpdate(indices.totalIndex);
    return indices;
}

} // namespace Vexlo
