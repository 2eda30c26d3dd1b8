#pragma once

#include "core/registry/base_behaviour.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "gameplay/config/helper_id.h"

#include <map>

namespace Vexlo
{

struct AudioInfo;
class PopupHelper;

// The button of one in-level helper. It spends the stock and announces the use; the effect is its listeners' work.
class HelperButton : public _BaseBehaviour
{
public:
    enum class State
    {
        None,
        Locked,
        Pool,    // There is stock.
        Addable, // There is none: a tap offers more.
        Playing,
    };

    Ref<SceneObject> groupLock;
    Ref<SceneObject> groupUnlocked;
    Ref<SceneObject> groupPool;
    Ref<SceneObject> groupAdd;
    Ref<SceneObject> groupPlaying;
    Ref<Text> txtNumber;
    Ref<Button> button;
    HelperId helperId = HelperId::None;
    Ref<Image> imgProgress;
    Ref<Text> txtUnlockCondition;
    Ref<SceneObject> groupHint;

    // Every tap, before the button acts on it.
    Signal<> OnClick;

    State state() const { return m_CurrentState; }
    float HelperActiveTime() const;

    void SetPopup(const Ref<PopupHelper>& popup) { m_MyPopup = popup; }
    // Starts afresh from the player's level and stock.
    void OnShow();
    void ChangeState(State newState);
    void UpdatePoolNumberUI();
    void UpdateHelperUI();
    void ShowHint() { groupHint->SetActive(true); }
    void HideHint() { groupHint->SetActive(false); }

    void OnClickInAddableState();
    void OnClickInPoolState();
    static void PlaySoundHelper(const std::map<HelperId, AudioInfo>& table, HelperId id);
    void OnPauseGame();
    void OnResumeGame();

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    int Stock() const;
    State RestingState() const { return Stock() > 0 ? State::Pool : State::Addable; }
    void OnTap();
    void RefillRing();
    // Null for a helper that runs in silence.
    const AudioInfo* ActiveSound() const;
    void StopActiveSound();

    State m_CurrentState = State::None;
    float m_CooldownTime = 0.f;
    bool m_IsGamePause = false;
    Ref<PopupHelper> m_MyPopup;
};

} // namespace Vexlo
