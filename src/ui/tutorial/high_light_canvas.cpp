/*
 * Lifts one element at a time above the dark overlay and later puts it back. HighLightUI undoes
 * the current highlight, then borrows the element's own Canvas and GraphicRaycaster or adds
 * temporary ones. RemoveCurrentHighLight destroys what was added and restores the sorting of a
 * borrowed canvas. The saved state has room for one element, which is why the removal must come
 * first.
 */
#include "ui/tutorial/high_light_canvas.h"

namespace Vexlo
{

void HighLightCanvas::HighLightUI(RectTransform& element, bool isRaycastTarget, bool isUsingHandTut,
                                  const Vec2& positionOffset)
{
    RemoveCurrentHighLight();
    m_CurrentHighLightUI = element;
    SetActive(imgDark, true);
    Lift(element.object());
    if (isRaycastTarget)
        MakePressable(element.object());
    if (isUsingHandTut)
        PointAt(element.object(), positionOffset);
}

void HighLightCanvas::RemoveCurrentHighLight()
{
    // Taking each reference out with exchange leaves null behind, so a second call finds nothing
    // to undo.
    Retire(std::exchange(m_GraphicRaycaster, nullptr));
    Retire(std::exchange(m_TempCanvas, nullptr));
    SetActive(imgDark, false);
    SetActive(handTut, false);
    m_CurrentHighLightUI = nullptr;

    if (const Ref<Canvas> canvas = std::exchange(m_OldCanvas, nullptr))
    {
        canvas->overrideSorting = m_OldIsOverrideSorting;
        canvas->sortingOrder = m_OldRenderSorting;
    }
}

void HighLightCanvas::PutBack(const Ref<RectTransform>& element)
{
    if (HighLightCanvas* overlay = Pool::Find<HighLightCanvas>(); overlay && element && overlay->IsLifted(*element))
        overlay->RemoveCurrentHighLight();
}

void HighLightCanvas::Lift(SceneObject& element)
{
    m_OldCanvas = OwnComponent<Canvas>(element);
    if (m_OldCanvas)
    {
        m_OldCanvas->SetEnabled(true);
        m_OldIsOverrideSorting = m_OldCanvas->overrideSorting;
        m_OldRenderSorting = m_OldCanvas->sortingOrder;
    }
    else
        m_TempCanvas = element.Add<Canvas>();

    Canvas& canvas = m_OldCanvas ? *m_OldCanvas : *m_TempCanvas;
    canvas.overrideSorting = true;
    // One above the overlay's own order: with the overlay at 100 the element sorts at 101.
    canvas.sortingOrder = CanvasSortingOrder() + 1;
}

void HighLightCanvas::MakePressable(SceneObject& element)
{
    if (GraphicRaycaster* own = OwnComponent<GraphicRaycaster>(element))
        own->SetEnabled(true);
    else
        m_GraphicRaycaster = element.Add<GraphicRaycaster>();
}

void HighLightCanvas::PointAt(const SceneObject& element, const Vec2& offset)
{
    handTut->SetActive(true);
    handTut->SetPosition(element.position());
    RectTransform& hand = handTut->Require<RectTransform>();
    // SetPosition has already put the hand on the element, so the offset is added to that new
    // place, not to the previous one.
    hand.SetAnchoredPosition(hand.anchoredPosition() + offset);
}

void HighLightCanvas::Retire(const Ref<Component>& temporary)
{
    if (!temporary)
        return;
    temporary->SetEnabled(false);
    temporary->Destroy();
    // References whose component is gone by now compare equal to an empty one; dropping them keeps
    // the list short.
    std::erase(m_Retired, Ref<Component>());
    m_Retired.push_back(temporary);
}

template <class T>
T* HighLightCanvas::OwnComponent(const SceneObject& element) const
{
    for (T* component : element.GetAll<T>())
        if (std::ranges::find(m_Retired, Ref<Component>(component)) == m_Retired.end())
            return component;
    return nullptr;
}

} // namespace Vexlo
