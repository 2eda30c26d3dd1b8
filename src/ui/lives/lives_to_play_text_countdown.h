#pragma once

#include "core/helpers/utilities.h"
#include "core/player/life_helper.h"
#include "core/registry/base_behaviour.h"

namespace Engine
{
class Button;
class Image;
class Text;
} // namespace Engine

namespace Vexlo
{

// The time until the next life, or until infinite life ends, and the "+" that leads to the refill popup.
class LivesToPlayTextCountdown final : public _BaseBehaviour
{
public:
    static constexpr int MAX_LIVES = LifeHelper::MAX_LIVES;

    TimeFormat timeFormat = TimeFormat::MinutesSeconds;
    Ref<Button> btnBar; // may be missing
    Ref<Image> imgAdd;  // may be missing
    Ref<Text> txtCountdown;

    void UpdateCountdownText();
    // `time` is in ticks of the local clock.
    void CountdownText(std::int64_t time, std::function<void()> countdownFinished);
    void DisplayAddIcon();
    void BarBtnFunction();

    void OnAttach() override;
    void OnCreate() override;
    void OnEnable() override { OnShow(); }
    void OnDisable() override;
    void OnApplicationFocus(bool hasFocus) override;

private:
    void OnShow();
    // False once the time has come.
    bool ShowTimeUntil(std::int64_t time);

    std::string m_TweenID;
};

} // namespace Vexlo
