#pragma once

#include "core/screens/screen_ui.h"
#include "gameplay/level/level_type.h"
#include "ui/results/level_exit.h"

namespace Engine
{
class Button;
class SkeletonGraphic;
class Text;
} // namespace Engine

namespace Vexlo
{

class PiggyBankHomeButton;

// Celebrates a won level, and then leads on to the next one or to the home screen.
class ScreenLevelWin final : public ScreenUI
{
public:
    Ref<Button> btnNext;
    std::array<Ref<Text>, 3> txtRemainingTime; // safe, warning, dangerous
    Ref<SceneObject> groupTimer;
    Ref<SceneObject> groupCoin;
    Ref<Text> txtCoin;
    Ref<PiggyBankHomeButton> piggyBankButton;
    Ref<SceneObject> fireworkVfx; // every emitter below it is played
    Ref<SkeletonGraphic> characterAnimation;
    Ref<SceneObject> characterAtRest; // takes the character's place when its cheer is over
    Ref<SkeletonGraphic> levelCompleteAnimation;
    std::string levelCompleteStart = "start";
    std::string levelCompleteIdle = "idle";
    std::array<std::string, 3> textLevelCompleteSkin{"1 star", "2 star", "3 star"};

    std::string TWEEN_ANIM_SHOW_UP() const;

    // Before the screen is shown.
    void SetData(LevelType levelType, float remainingTime, int level, float maxTime);
    void Show() override;
    void BtnNextFunction();
    void SetBtnNextInteractable();
    void SetBtnNextNonInteractable();
    void SetUpUnlockMapProgressUI(int /*level*/) {}

    void OnStart() override;

private:
    void SetUpTimer(float remainingTime, float maxTime);
    void ShowEndGameAnimation();
    void ShowResult();
    void PlayShowUpAnimation(SceneObject& target, bool isActive, float delay);
    void UpdatePiggyBank();
    void Claim();
    void Leave();

    LevelType _levelType = LevelType::Normal;
    LevelExit m_Exit;
};

ScreenLevelWin& BuildScreenLevelWin(SceneObject& parent);

} // namespace Vexlo
