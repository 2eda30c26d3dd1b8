/*
 * Steers one pointer of the compass. Each update picks a state by whether the item is in the main
 * camera's view, then either hovers the marker over the item or slides the arrow along a side of
 * the parent rectangle. LoadData must come before the updates, because they read the item, the
 * hole and the parent that it stores.
 */
#include "gameplay/helpers/base_item_director_ui.h"

#include "core/helpers/transform_extension.h"
#include "gameplay/flow/game_play_group.h"
#include "gameplay/hud/item_icon.h"
#include "gameplay/items/base_item.h"

namespace Vexlo
{
namespace
{

constexpr float kSideMargin = 50.f; // canvas units
constexpr float kStraightAhead = 90.f;

} // namespace

void BaseItemDirectorUI::Reset()
{
    // Back in None, the pointer is sure to apply its visibility switches at the next state it is
    // given.
    m_BaseItem = nullptr;
    m_CurrentState = State::None;
    object().SetLocalScale(1.f);
}

void BaseItemDirectorUI::LoadData(SceneObject& holeTransform, BaseItem& item)
{
    ShowItemIcon(*imgIcon, item.GetIcon(), baseIconWidth);
    m_HoleTransform = holeTransform;
    parentRectTransform = object().parent()->Require<RectTransform>();
    m_BaseItem = item;
    ChangeState(StateForView());
}

bool BaseItemDirectorUI::IsNeededDirector() const
{
    return m_BaseItem && m_BaseItem->object().activeInHierarchy() && !m_BaseItem->IsCollected();
}

const std::string& BaseItemDirectorUI::GetID() const
{
    return m_BaseItem->GetItemId();
}

void BaseItemDirectorUI::UpdateDirectToBaseItem()
{
    // An item that has left the scene hides its whole pointer.
    if (!m_BaseItem || !m_BaseItem->object().activeInHierarchy())
        return SetActive(false);
    ChangeState(StateForView());
    UpdateCurrentState();
}

void BaseItemDirectorUI::ChangeState(State newState)
{
    if (std::exchange(m_CurrentState, newState) == newState)
        return;
    SetActive(groupActive, newState == State::OutScreen);
    SetActive(imgPointer, newState == State::InScreen);
}

void BaseItemDirectorUI::UpdateCurrentState()
{
    if (m_CurrentState == State::InScreen)
        HoverOverItem();
    else if (m_CurrentState == State::OutScreen)
        PointFromSide();
}

void BaseItemDirectorUI::UpdateAnchorPositionY(const Vec3& dir)
{
    // With a range of 24 and a parent 1000 high, an item 12 ahead gives 0.5 and so y = 250; from
    // 24 on it stays at 500.
    const float y = std::clamp(dir.z / heightRectMap, -1.f, 1.f) * parentRectTransform->size().y / 2.f;
    rectTransform->SetAnchoredPosition({rectTransform->anchoredPosition().x, y});
}

BaseItemDirectorUI::State BaseItemDirectorUI::StateForView() const
{
    return m_BaseItem->IsInScreen(gamePlay().mainCamera.get()) ? State::InScreen : State::OutScreen;
}

void BaseItemDirectorUI::HoverOverItem()
{
    // Undoes the turn that PointFromSide leaves on the whole object, or the marker would hang
    // askew.
    object().SetLocalRotation(kNoRotation);
    rectTransform->SetAnchoredPosition(TransformExtension::GetLocalAnchorPos(
        m_BaseItem->object().position(), *parentRectTransform, *gamePlay().mainCamera, *gamePlay().uiCamera));

    const BaseItem::State itemState = m_BaseItem->GetCurrentState();
    // Checked at each update, because the item can change its state while the pointer stays
    // InScreen.
    SetActive(imgPointer, itemState == BaseItem::State::None || itemState == BaseItem::State::Idle);
}

void BaseItemDirectorUI::PointFromSide()
{
    const Vec3 way = m_BaseItem->object().position() - m_HoleTransform->position();
    const float bearing = glm::degrees(std::atan2(way.z, way.x));
    // An item straight to the right has a bearing of 0, so without an offset the angle is -90 and
    // the upward arrow turns to the right.
    object().SetLocalEulerAngles({0.f, 0.f, angleOffset + bearing - kStraightAhead});
    // The icon sits inside the turned arrow, so its own rotation is reset to keep the picture
    // upright.
    imgIcon->object().SetRotation(kNoRotation);
    if (way.x > 0.f)
        SnapRight();
    else
        SnapLeft();
    UpdateAnchorPositionY(way);
}

void BaseItemDirectorUI::SnapToSide(float side)
{
    // Read afresh, as the window may be resized while the compass runs.
    m_ScreenWidth = parentRectTransform->size().x;
    // A parent 1080 wide and a pointer 100 wide give 490 - 50 = 440, which leaves the margin free
    // beyond the pointer's edge.
    const float reach = (m_ScreenWidth - rectTransform->sizeDelta().x) / 2.f - kSideMargin;
    rectTransform->SetAnchoredPosition({side * reach, rectTransform->anchoredPosition().y});
}

} // namespace Vexlo
