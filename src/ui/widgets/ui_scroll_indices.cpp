/*
 * Shows the row of dots that fits the page count and lights the current page's dot. A new count
 * must reach OnTotalsItemUpdate before SetIndex, which picks the row by the stored total.
 */
#include "ui/widgets/ui_scroll_indices.h"

namespace Vexlo
{

void ScrollImageIndices::SetIndex(const RectTransform* /*page*/, int index) const
{
    for (int page = 0; page < std::ssize(imgOn); ++page)
    {
        imgOn[page]->SetActive(page == index);
        // `at` throws when imgOff is shorter than imgOn.
        imgOff.at(page)->SetActive(page != index);
    }
}

void UIScrollIndices::OnTotalsItemUpdate(int totalIndices)
{
    totalIndex = totalIndices;
    scrollImageIndices[0].parentObj->SetActive(totalIndex == 3);
    scrollImageIndices[1].parentObj->SetActive(totalIndex == 2);
}

void UIScrollIndices::SetIndex(const RectTransform* page, int index) const
{
    scrollImageIndices[totalIndex == 2 ? 1 : 0].SetIndex(page, index);
}

} // namespace Vexlo
