#pragma once

#include "core/registry/base_behaviour.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"

namespace Vexlo
{

// Darkens the screen but for one element, which it lifts above the dark. Reach it through `Pool`.
class HighLightCanvas : public _BaseBehaviour
{
public:
    Ref<Image> imgDark;
    Ref<Canvas> myCanvas;
    Ref<SceneObject> handTut;

    int CanvasSortingOrder() const { return myCanvas->sortingOrder; }
    bool IsLifted(const RectTransform& element) const { return m_CurrentHighLightUI == &element; }

    // With `isRaycastTarget` the element is all that can be pressed. Any earlier element is put back first.
    void HighLightUI(RectTransform& element, bool isRaycastTarget, bool isUsingHandTut,
                     const Vec2& positionOffset = Vec2(0.f));
    void RemoveCurrentHighLight();
    // Ends the highlight if it is that element's. The overlay outlives the screens: left on with its element gone,
    // it would block the game for good.
    static void PutBack(const Ref<RectTransform>& element);

    void OnCreate() override { Pool::Set(this); }

private:
    void Lift(SceneObject& element);
    void MakePressable(SceneObject& element);
    void PointAt(const SceneObject& element, const Vec2& offset);
    void Retire(const Ref<Component>& temporary);
    template <class T>
    T* OwnComponent(const SceneObject& element) const;

    Ref<RectTransform> m_CurrentHighLightUI;
    Ref<Canvas> m_TempCanvas;
    Ref<GraphicRaycaster> m_GraphicRaycaster;
    Ref<Canvas> m_OldCanvas;
    bool m_OldIsOverrideSorting = false;
    int m_OldRenderSorting = 0;
    // Temporary components linger until the frame ends, and must not be taken for an element's own meanwhile.
    std::vector<Ref<Component>> m_Retired;
};

HighLightCanvas& BuildHighLightCanvas(SceneObject& parent);

} // namespace Vexlo
