#pragma once

#include "core/registry/base_behaviour.h"
#include "engine/canvas/image.h"
#include "engine/scene/template.h"

namespace Vexlo
{

class BaseItem;

// The compass's pointer to one item: a marker over it while it is in view, else an arrow at the screen's side.
class BaseItemDirectorUI : public _BaseBehaviour
{
public:
    enum class State
    {
        None,
        OutScreen,
        InScreen,
    };

    Ref<SceneObject> groupActive; // The arrow, which points up when it is not turned.
    Ref<Image> imgIcon;
    float baseIconWidth = 84.f; // Canvas units.
    Ref<RectTransform> rectTransform;
    Ref<RectTransform> parentRectTransform;
    float heightRectMap = 24.f; // World units ahead or behind at which the arrow reaches the top or the bottom.
    float angleOffset = 0.f;    // Degrees.
    Ref<Image> imgPointer;      // The marker.

    void Reset();
    void LoadData(SceneObject& holeTransform, BaseItem& item);
    bool IsNeededDirector() const;
    const std::string& GetID() const;
    State state() const { return m_CurrentState; }

    void UpdateDirectToBaseItem();
    void ChangeState(State newState);
    void UpdateCurrentState();
    void SnapRight() { SnapToSide(1.f); }
    void SnapLeft() { SnapToSide(-1.f); }
    // `dir` leads from the hole to the item.
    void UpdateAnchorPositionY(const Vec3& dir);

private:
    State StateForView() const;
    void HoverOverItem();
    void PointFromSide();
    void SnapToSide(float side);

    Ref<BaseItem> m_BaseItem;
    Ref<SceneObject> m_HoleTransform;
    State m_CurrentState = State::None;
    float m_ScreenWidth = 0.f; // Canvas units.
};

Template ItemDirectorTemplate();

} // namespace Vexlo
