#pragma once

#include "core/screens/screen_ui.h"
#include "gameplay/config/helper_id.h"

namespace Vexlo
{

class BaseHelperTutorial;
class BasePopup;
class GameplayTimer;
class GroupHelperUI;
class GroupLevelObjectives;
class GroupScreenInGameMark;
class TutorialStartGame;
class XpVFX;
struct CollectItemData;
struct LevelData;

// The head-up display. It loads each level into its widgets and passes the level's events on to them.
class ScreenInGame final : public ScreenUI
{
public:
    Ref<GameplayTimer> gameplayTimer;
    Ref<GroupLevelObjectives> groupLevelObjectives;
    Ref<GroupHelperUI> groupHelperUI;
    Ref<Button> btnPause;
    Ref<BasePopup> popupPauseGame;
    Ref<GroupScreenInGameMark> groupMark;
    Ref<SceneObject> timerFrozenMark;
    Ref<RectTransform> xpHolder; // Covers the screen, under its controls.
    Ref<TutorialStartGame> tutorialStartGame;
    Ref<BaseHelperTutorial> tutorialMagnet;
    Ref<BaseHelperTutorial> tutorialFrozen;
    Ref<BaseHelperTutorial> tutorialScaleUp;
    Ref<BaseHelperTutorial> tutorialCompass;
    // What the field shows beside the hole (its level, its bar, the arrow): it goes with this screen, so that no
    // result screen has it read through.
    Ref<SceneObject> holeLabels;

    bool IS_PAUSE_GAME() const override { return false; }
    GameplayTimer& GetGameplayTimer() const { return *gameplayTimer; }

    void Show() override;
    // For every new level, before the screen is shown.
    void LoadLevelData(const LevelData& levelData);
    // Puts the helper buttons and the overlays as they are at a start; also after a revive.
    void UpdateUI();

    void OnStartTutorial(SceneObject& hole);
    void DeActiveStartGameTutorial();
    // None only switches the four off.
    void StartTutorialHelper(HelperId id);

    // Both take a place in the world.
    void SpawnXpVFX(int xp, const Vec3& position);
    Vec2 GetLocalAnchorPos(const Vec3& position) const;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPauseClick();
    void OnCollectSpecialItem(const CollectItemData& item);
    void OnHelperChanged(HelperId id, bool isRunning);

    Ref<XpVFX> m_NewestXpVFX;
};

ScreenInGame& BuildScreenInGame(SceneObject& parent);

} // namespace Vexlo
