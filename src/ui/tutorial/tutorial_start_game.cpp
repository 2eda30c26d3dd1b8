#include "ui/tutorial/tutorial_start_game.h"

#include "core/events/event_dispatcher.h"
#include "core/helpers/transform_extension.h"
#include "engine/canvas/joystick.h"
#include "engine/input/screen.h"
#include "engine/render/virtual_camera.h"
#include "engine/tween/tween.h"
#include "gameplay/flow/game_play_group.h"
#include "gameplay/items/collect_item_data.h"

namespace Vexlo
{
namespace
{

constexpr float kPopSeconds = 0.3f;
constexpr float kPopFromScale = 0.1f;
constexpr float kLastHintDelay = 0.1f; // real seconds

void PopIn(SceneObject& hint)
{
    hint.SetActive(true);
    Tween::Scale(hint, 1.f, kPopSeconds).From(kPopFromScale).SetEase(Ease::OutBack);
}

bool IsFirstLevelGoal(std::string_view itemId)
{
    return itemId == "food_82" || itemId == "food_80";
}

} // namespace

void TutorialStartGame::StartTutorial(SceneObject& hole)
{
    m_HoleTransform = hole;
    m_CurrentHint = moveYourHole;
    m_CurrentState = State::None;
    ChangeState(State::Move);
}

void TutorialStartGame::ChangeState(State newState)
{
    if (std::exchange(m_CurrentState, newState) == newState)
        return;
    // A hint that is still to appear belongs to the state that is over.
    Tween::Kill(DelayTweenId());
    SetActive(moveYourHole, false);

    if (newState == State::Move)
        ShowMoveHint();
    else if (newState == State::Collect)
        ShowCollectHint();
    else if (newState == State::CollectItems)
        ShowCollectItemsHint();
    PlaceHint();
}

void TutorialStartGame::OnEnable()
{
    EventDispatcher::RegisterListener(this, EventList::GamePlay::COLLECT_ITEM, &TutorialStartGame::OnCollectItem);
}

void TutorialStartGame::OnUpdate()
{
    KeepHoleBelowLastHint();
    if (!m_CurrentHint || m_CurrentState != State::Move)
        return;
    // The hole has not moved yet, but the camera may still be on its way to it.
    PlaceHint();
    if (joystick().Direction() != Vec2(0.f))
        ChangeState(State::Collect);
}

void TutorialStartGame::OnDisable()
{
    Tween::Kill(DelayTweenId());
    EventDispatcher::UnregisterAll(this);
    FreeHole();
}

// The camera keeps the hole with its level and bar below the objectives; the last hint stands under them, and while it
// shows the hole keeps below that too. Every frame, since the window may change its shape.
void TutorialStartGame::KeepHoleBelowLastHint()
{
    if (!hintCollectItems->object().activeSelf())
        return FreeHole();
    float& top = gamePlay().playCamera->framing->followedPart.max.y;
    if (!m_FreeHoleTop)
        m_FreeHoleTop = top;
    top = std::min(*m_FreeHoleTop, hintCollectItems->screenRect().min.y / static_cast<float>(Screen::size().y));
}

void TutorialStartGame::FreeHole()
{
    if (m_FreeHoleTop)
        gamePlay().playCamera->framing->followedPart.max.y = *std::exchange(m_FreeHoleTop, std::nullopt);
}

void TutorialStartGame::PlaceHint()
{
    m_CurrentHint->SetAnchoredPosition(TransformExtension::GetLocalAnchorPos(
        m_HoleTransform->position(), *myRectTransform, *gamePlay().mainCamera, *gamePlay().uiCamera));
}

void TutorialStartGame::ShowMoveHint()
{
    PopIn(moveYourHole->object());
    m_CurrentHint = moveYourHole;
    SetActive(collectInYourHole, false);
    SetActive(hintCollectItems, false);
}

void TutorialStartGame::ShowCollectHint()
{
    Tween::DelayedCall(this, kPopSeconds, [this] { PopIn(collectInYourHole->object()); }).Id(DelayTweenId());
    m_CurrentHint = collectInYourHole;
}

void TutorialStartGame::ShowCollectItemsHint()
{
    const auto swapHints = [this] {
        SetActive(collectInYourHole, false);
        SetActive(hintCollectItems, true);
    };
    Tween::DelayedCall(this, kLastHintDelay, swapHints).Unscaled().Id(DelayTweenId());
}

void TutorialStartGame::OnCollectItem(const CollectItemData& item)
{
    if (IsFirstLevelGoal(item.itemID))
        ChangeState(State::CollectItems);
}

} // namespace Vexlo
