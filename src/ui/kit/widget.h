#pragma once

#include "core/prelude.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_transform.h"

namespace Vexlo::Kit
{

// What a builder gives back: an object to place, and its main component `T`. It serves as a parent for further
// widgets, and goes into any `Ref` field: of the object, of `T`, or of another component on the object.
// It is for use while laying out only.
template <class T>
class Widget
{
public:
    explicit Widget(T& component) : Widget(component.object(), component) {}
    Widget(SceneObject& object, T& component) : m_Object(&object), m_Component(&component) {}

    T* operator->() const { return m_Component; }
    T& operator*() const { return *m_Component; }
    SceneObject& object() const { return *m_Object; }
    RectTransform& rect() const { return m_Object->Require<RectTransform>(); }

    operator SceneObject&() const { return *m_Object; }

    template <class U>
    operator Ref<U>() const
    {
        if constexpr (std::same_as<U, SceneObject>)
            return m_Object;
        else if constexpr (std::derived_from<T, U> || std::same_as<T, U>)
            return m_Component;
        else
            return m_Object->Require<U>();
    }

    // These place the widget's centre. `At` counts right and up from the parent's centre; the others count inwards
    // from the named edges, and keep that distance when the parent changes size.
    Widget At(float x, float y) const { return Pin({0.5f, 0.5f}, {x, y}); }
    Widget Top(float x, float down) const { return Pin({0.5f, 1.f}, {x, -down}); }
    Widget Bottom(float x, float up) const { return Pin({0.5f, 0.f}, {x, up}); }
    Widget Left(float in, float y = 0.f) const { return Pin({0.f, 0.5f}, {in, y}); }
    Widget Right(float in, float y = 0.f) const { return Pin({1.f, 0.5f}, {-in, y}); }
    Widget TopLeft(float in, float down) const { return Pin({0.f, 1.f}, {in, -down}); }
    Widget TopRight(float in, float down) const { return Pin({1.f, 1.f}, {-in, -down}); }
    Widget BottomLeft(float in, float up) const { return Pin({0.f, 0.f}, {in, up}); }
    Widget BottomRight(float in, float up) const { return Pin({1.f, 0.f}, {-in, up}); }

    Widget Pin(Vec2 anchor, Vec2 offset) const
    {
        const Vec2 size = rect().size();
        rect().SetAnchor(anchor);
        rect().SetSize(size);
        rect().SetAnchoredPosition(offset);
        return *this;
    }

    // These cover the parent but for the margins.
    Widget Fill(float margin = 0.f) const { return Fill(margin, margin, margin, margin); }
    Widget Fill(float left, float top, float right, float bottom) const
    {
        rect().Stretch({left, bottom}, {right, top});
        return *this;
    }

    // As wide as the parent, along its top or its bottom edge.
    Widget AlongTop(float height) const { return Band(1.f, height); }
    Widget AlongBottom(float height) const { return Band(0.f, height); }

    Widget Size(float width, float height) const
    {
        rect().SetSize({width, height});
        return *this;
    }

    // The point that stays put when it is placed, scaled or turned, in place of the centre.
    Widget Pivot(float x, float y) const
    {
        rect().SetPivot({x, y});
        return *this;
    }

    Widget Scale(float scale) const
    {
        m_Object->SetLocalScale(scale);
        return *this;
    }

    // Anticlockwise.
    Widget Turn(float degrees) const
    {
        m_Object->SetLocalEulerAngles({0.f, 0.f, degrees});
        return *this;
    }

    Widget Tint(const Color& color) const
    {
        m_Object->Require<Graphic>().SetColor(color);
        return *this;
    }

    Widget Named(std::string name) const
    {
        m_Component->object().SetName(std::move(name));
        return *this;
    }

    Widget Off() const
    {
        m_Object->SetActive(false);
        return *this;
    }

    // For a label, in place of centred.
    Widget AlignLeft() const { return Align(0.f); }

    // Adds a component to the object and makes it the main one.
    template <class U, class... Args>
    Widget<U> With(Args&&... args) const
    {
        return Widget<U>(m_Object->Add<U>(std::forward<Args>(args)...));
    }

private:
    Widget Band(float edge, float height) const
    {
        rect().SetAnchors({0.f, edge}, {1.f, edge});
        rect().SetSizeDelta({0.f, height});
        rect().SetAnchoredPosition({0.f, (0.5f - edge) * height});
        return *this;
    }

    Widget Align(float x) const
    {
        m_Component->alignment.x = x;
        return *this;
    }

    SceneObject* m_Object;
    T* m_Component;
};

} // namespace Vexlo::Kit
