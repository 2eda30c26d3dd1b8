#pragma once

#include "core/prelude.h"
#include "engine/tween/tween.h"

namespace Engine
{
class CanvasGroup;
class RectTransform;
} // namespace Engine

namespace Vexlo
{

// Scales or fades in and out a panel that the screen manager does not know.
class TweenPopUp final : public Component
{
public:
    enum class AnimationType
    {
        Scale,
        Fade,
    };

    AnimationType animationType = AnimationType::Scale;
    Ref<RectTransform> activeObject; // what is switched on and off, when that is not `tweenObject`
    Ref<RectTransform> tweenObject;
    bool popUpOffset = false;   // starts at `from` instead of nothing
    bool scaleToTarget = false; // stays at `to` instead of settling back to 1
    Ref<CanvasGroup> canvasGroup;
    float popUpDuration = 0.4f;
    Vec3 from{0.f};
    Vec3 to{1.25f};
    Ease easePopUp = Ease::OutQuad;
    float dismissDuration = 0.3f;
    Ease easeDismiss = Ease::InSine;

    Signal<> onGainFocus;
    Signal<> onLostFocus;
    Signal<> onShowComplete;
    Signal<> onHideComplete;

    bool IsShow() const { return Switched().activeInHierarchy(); }
    void SetActiveObject(bool isActive) { Switched().SetActive(isActive); }

    void Show();
    void ScaleUp();
    void FadeIn();

    void Hide();
    void ScaleDown();
    void FadeOut();
    void OnHideComplete();

    void OnAttach() override;

private:
    SceneObject& Switched() const;
    void ScaleUp(float duration, Ease ease);
    void ScaleUp(float duration, Ease ease, Vec3 restScale);
    Sequence Showing();
    void Dismiss(Tween tween);

    std::string m_TweenEffectID;
};

} // namespace Vexlo
