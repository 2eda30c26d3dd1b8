#pragma once

#include "core/events/observer.h"
#include "core/registry/base_behaviour.h"
#include "engine/canvas/rect_transform.h"
#include "progression/booster/booster_id.h"

namespace Engine
{
class Button;
class Text;
} // namespace Engine

namespace Vexlo
{

class PopupBuyBooster;
struct BoosterConfigModel;
struct BoosterDataModel;

// Offers one booster for the next play. Choosing it spends nothing yet.
class ButtonBooster final : public _BaseBehaviour
{
public:
    enum class State
    {
        None, // Hidden.
        Usable,
        Using, // Chosen.
        Locked,
        Unlimited,
        NeedBuy,
    };

    Ref<Button> btn;
    // One look for each state.
    Ref<SceneObject> groupUsable;
    Ref<SceneObject> groupUsing;
    Ref<SceneObject> groupLock;
    Ref<SceneObject> groupUnlimited;
    Ref<SceneObject> groupNeedBuy;
    Ref<SceneObject> groupTutorial;
    Ref<Text> txtPool;
    Ref<Text> txtTimer;
    Ref<Text> txtCondition;
    Vexlo::BoosterId boosterId = Vexlo::BoosterId::None;

    State CurrentState() const { return m_CurrentState; }
    Vexlo::BoosterId BoosterId() const { return boosterId; }
    bool IsForceEndTutorial() const { return _isForceEndTutorial; }
    bool IsSelected() const { return m_CurrentState == State::Using || m_CurrentState == State::Unlimited; }
    bool IsTutorialDue() const;
    // With either of these two missing, the button stays locked.
    const BoosterConfigModel* ConfigModel() const;
    BoosterDataModel* DataModel() const;
    RectTransform& OwnRect() { return *SingleGet<RectTransform>(); }
    PopupBuyBooster& buyPopup() const;

    void OnShow();
    void Dispose();
    // Takes the state from the player's record, which undoes a choice.
    void UpdateUIState();
    void ChangeState(State newState);
    void SetActiveTutorial(bool isActive) { SetActive(groupTutorial, isActive); }
    // Takes the mark and the highlight away, for good.
    void EndTutorial();

    void OnCreate() override;
    void OnUpdate() override;

private:
    State StateFromData() const;
    bool IsLevelReached() const;
    void OnBoosterChanged(const Observer::Data& data);
    void OnPress();
    void ForceEndTutorial();
    void ShowBuyingBoosterPopup();

    State m_CurrentState = State::None;
    bool _isForceEndTutorial = false;
};

} // namespace Vexlo
