#pragma once

#include "core/screens/screen_ui.h"
#include "engine/tween/tween.h"

namespace Vexlo
{

// A screen whose panel pops in over a dark backdrop and shrinks away again. A show or a hide cancels the other.
class BasePopup : public ScreenUI
{
public:
    float popUpDuration = 0.4f; // Seconds.
    Vec3 to{1.f};               // Anything but 1 is an overshoot, reached halfway through.
    Ease easePopUp = Ease::OutQuad;
    float dismissDuration = 0.3f; // Seconds; the next queued popup waits this long.
    Ease easeDismiss = Ease::InSine;
    bool isHaveAnim = true;
    bool isShowBlackPanel = true;

    Ref<RectTransform> mainPanel;
    // These two may be missing.
    Ref<SceneObject> blackPanel;
    Ref<Button> btnClose;

    // What the close button does.
    virtual void OnHideClick();

    // For a popup that starts switched off, this runs inside its first `Show`. An override must call it.
    void OnCreate() override;

protected:
    void PlayShowTransition() override;
    void PlayHideTransition() override;
    void CancelHideTransition() override;

    // Tweens with this id end at the next show or hide.
    std::string m_TweenID;

private:
    Vec3 ResetPanelScale();
    Sequence PopIn(const Vec3& restingScale);
    void FinishHide();
};

} // namespace Vexlo
