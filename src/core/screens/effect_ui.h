#pragma once

#include "core/prelude.h"
#include "engine/tween/tween.h"

namespace Vexlo
{

// One transition of the screen on the same object: its show or its hide.
class EffectUI : public Component
{
public:
    enum class ActionType
    {
        SHOW,
        HIDE,
    };

    enum class EffectType
    {
        INSTANTLY,
        GROUP_CANVAS_FADE, // Needs a `CanvasGroup` on the object.
        SLIDE_RIGHT_LEFT,  // In from the right, out to the left.
    };

    explicit EffectUI(ActionType action = ActionType::SHOW, EffectType effect = EffectType::INSTANTLY)
        : action(action), effect(effect)
    {}

    ActionType action;
    EffectType effect;
    Ease ease = Ease::InQuad;
    float time = 0.3f; // Seconds.
    // Of the transition under way; it is told whether that was a show.
    std::function<void(bool)> onDone;

    // Plays the object's last transition of that kind. With none, switches the object and reports at once.
    static void DoShowHide(SceneObject& target, bool isShow, std::function<void(bool)> onDone);
    // Stops the object's hide transition, if one is running, and puts back what it has changed. Nothing is reported.
    static void CancelHide(SceneObject& target);

    void TestEffect();

private:
    static EffectUI* Find(const SceneObject& target, ActionType action);

    bool isShow() const { return action == ActionType::SHOW; }
    std::string TweenId() const;
    void Play();
    Tween StartFade();
    Tween StartSlide();
    void Finish();
};

} // namespace Vexlo
