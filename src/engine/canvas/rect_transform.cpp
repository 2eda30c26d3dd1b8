/*
 * Keeps a rectangle's anchored position and its object's local position in step, whichever of them
 * changes. Each rectangle holds a copy of its parent's; when its own shape changes, Reshaped hands
 * the new one to its children and so on down the tree. Conversions to and from the screen go
 * through the root canvas.
 */
#include "engine/canvas/rect_transform.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/screen_mapping.h"

namespace Engine
{
namespace
{

ScreenMapping MappingOf(const SceneObject& object)
{
    const Canvas* canvas = object.GetInParent<Canvas>();
    if (!canvas)
        throw std::logic_error(object.name() + " is not on a canvas");
    return ScreenMapping(canvas->rootCanvas().WorldToScreen() * object.worldMatrix());
}

} // namespace

void RectTransform::SetAnchors(const Vec2& min, const Vec2& max)
{
    m_AnchorMin = min;
    m_AnchorMax = max;
    Reshaped();
}

void RectTransform::SetPivot(const Vec2& pivot)
{
    m_Pivot = pivot;
    Reshaped();
}

void RectTransform::SetAnchoredPosition(const Vec2& position)
{
    m_AnchoredPosition = position;
    MoveObject();
}

void RectTransform::SetSizeDelta(const Vec2& sizeDelta)
{
    m_SizeDelta = sizeDelta;
    Reshaped();
}

void RectTransform::Stretch(const Vec2& leftBottom, const Vec2& rightTop)
{
    // Margins of 10 left and 30 right in a parent 200 wide give a delta of -40, hence a width of
    // 160; with pivot 0.5 the position is 10 - 20 = -10.
    m_SizeDelta = -(leftBottom + rightTop);
    m_AnchoredPosition = leftBottom + m_SizeDelta * m_Pivot;
    SetAnchors(Vec2(0.f), Vec2(1.f));
}

Vec2 RectTransform::LocalToScreen(const Vec2& local) const
{
    return MappingOf(object()).ToScreen(local);
}

Vec2 RectTransform::ScreenToLocal(const Vec2& pixel) const
{
    return MappingOf(object()).ToLocal(pixel).value_or(Vec2(0.f));
}

Rect RectTransform::screenRect() const
{
    return MappingOf(object()).ToScreen(rect());
}

void RectTransform::OnAttach()
{
    ReadParent();
    TakePositionFromObject();
    Reshaped();
}

void RectTransform::OnTransformChanged()
{
    // MoveObject records the position before it sets it, so the component's own moves match here
    // and are not read back.
    if (Vec2(object().localPosition()) != m_KnownPosition)
        TakePositionFromObject();
}

void RectTransform::OnParentChanged()
{
    // What was laid out away from any rectangle meant its anchored position; anything else stays where it was put.
    const bool keepsItsPlace = m_HasParentRect;
    // This overwrites m_HasParentRect, so the old value had to be saved first.
    ReadParent();
    if (keepsItsPlace)
        TakePositionFromObject();
    Reshaped();
}

Vec2 RectTransform::AnchorPoint() const
{
    // The pivot picks the point between the anchors: anchors 0 and 1 with pivot 0.5 give the
    // parent's middle.
    return m_ParentRect.min + glm::mix(m_AnchorMin, m_AnchorMax, m_Pivot) * m_ParentRect.size();
}

void RectTransform::ReadParent()
{
    const RectTransform* parent = object().parent() ? object().parent()->Get<RectTransform>() : nullptr;
    m_HasParentRect = parent != nullptr;
    m_ParentRect = parent ? parent->rect() : Rect{};
}

void RectTransform::TakePositionFromObject()
{
    m_KnownPosition = object().localPosition();
    m_AnchoredPosition = m_KnownPosition - AnchorPoint();
}

void RectTransform::MoveObject()
{
    m_KnownPosition = AnchorPoint() + m_AnchoredPosition;
    object().SetLocalPosition({m_KnownPosition, object().localPosition().z});
}

void RectTransform::Reshaped()
{
    MoveObject();
    // Compares the old rectangle with the new one while storing the latter. A mere move stops
    // here, as children are placed in this object's own space.
    if (std::exchange(m_KnownRect, rect()) == rect())
        return;
    for (int i = 0; i < object().childCount(); ++i)
        if (RectTransform* child = object().child(i).Get<RectTransform>())
        {
            // The child's copy must be fresh before it works out its place and size.
            child->ReadParent();
            child->Reshaped();
        }
}

} // namespace Engine
