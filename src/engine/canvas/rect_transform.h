#pragma once

#include "engine/math/shapes.h"
#include "engine/scene/scene_object.h"

namespace Engine
{

// A rectangle tied to its parent's. The anchors are two points of the parent, from (0, 0) at its bottom left to
// (1, 1); the size is that of the box between them plus `sizeDelta`. The pivot is the object's own position, so
// moving the object moves the rectangle and the other way round.
class RectTransform final : public Component
{
public:
    const Vec2& anchorMin() const { return m_AnchorMin; }
    const Vec2& anchorMax() const { return m_AnchorMax; }
    const Vec2& pivot() const { return m_Pivot; }
    // From the anchors to the pivot.
    const Vec2& anchoredPosition() const { return m_AnchoredPosition; }
    const Vec2& sizeDelta() const { return m_SizeDelta; }

    // Each keeps the other values, so the rectangle may move.
    void SetAnchors(const Vec2& min, const Vec2& max);
    void SetAnchor(const Vec2& point) { SetAnchors(point, point); }
    void SetPivot(const Vec2& pivot);
    void SetAnchoredPosition(const Vec2& position);
    void SetSizeDelta(const Vec2& sizeDelta);

    // Whatever the anchors are.
    void SetSize(const Vec2& size) { SetSizeDelta(size - AnchorSpan()); }
    // Fills the parent but for the margins.
    void Stretch(const Vec2& leftBottom = {}, const Vec2& rightTop = {});

    Vec2 size() const { return AnchorSpan() + m_SizeDelta; }
    // In the object's own space.
    Rect rect() const { return {-m_Pivot * size(), (1.f - m_Pivot) * size()}; }

    // These three fail for an object that is not on a canvas.
    Vec2 LocalToScreen(const Vec2& local) const;
    // A rectangle that is scaled to nothing gives (0, 0).
    Vec2 ScreenToLocal(const Vec2& pixel) const;
    // The smallest box of pixels that holds the rectangle.
    Rect screenRect() const;

    void OnAttach() override;
    void OnTransformChanged() override;
    void OnParentChanged() override;

private:
    Vec2 AnchorSpan() const { return (m_AnchorMax - m_AnchorMin) * m_ParentRect.size(); }
    Vec2 AnchorPoint() const;
    void ReadParent();
    void TakePositionFromObject();
    void MoveObject();
    void Reshaped();

    Vec2 m_AnchorMin{0.5f};
    Vec2 m_AnchorMax{0.5f};
    Vec2 m_Pivot{0.5f};
    Vec2 m_AnchoredPosition{0.f};
    Vec2 m_SizeDelta{100.f};

    Rect m_ParentRect;
    bool m_HasParentRect = false;
    // As last seen here; they tell this component's own changes from those of others.
    Vec2 m_KnownPosition{0.f};
    Rect m_KnownRect;
};

} // namespace Engine
