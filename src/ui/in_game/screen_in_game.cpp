/*
 * Runs the screen that lies over a level: objectives, timer, marks, tutorials and experience
 * texts. Timer signals are joined in OnCreate, while game events are registered in OnEnable and
 * dropped in OnDisable, so a disabled screen does not react to those. LoadLevelData prepares the
 * widgets for a level, and Show opens the screen with the pause popup off and the freeze time
 * reset.
 */
#include "ui/in_game/screen_in_game.h"

#include "core/events/event_dispatcher.h"
#include "core/helpers/transform_extension.h"
#include "core/player/game_play_data.h"
#include "core/screens/base_popup.h"
#include "core/services/services_controller.h"
#include "core/sound/sound_controller.h"
#include "engine/canvas/joystick.h"
#include "engine/scene/object_pool.h"
#include "gameplay/config/prefab_config.h"
#include "gameplay/flow/game_play_group.h"
#include "gameplay/helpers/group_helper_ui.h"
#include "gameplay/helpers/helper_events.h"
#include "gameplay/hud/group_level_objectives.h"
#include "gameplay/hud/group_screen_in_game_mark.h"
#include "gameplay/hud/xp_vfx.h"
#include "gameplay/items/collect_item_data.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/timer/gameplay_timer.h"
#include "ui/tutorial/base_helper_tutorial.h"
#include "ui/tutorial/tutorial_start_game.h"

namespace Vexlo
{
namespace
{

// With this many seconds left, or fewer, the screen's edge glows red.
constexpr float kLowTime = 10.f;
// With this many experience texts in the air, further items share one: a heap would bury the hole under its own.
constexpr int kXpCrowd = 3;

} // namespace

void ScreenInGame::Show()
{
    gameplayTimer->ResetFreezeTime();
    SetActive(popupPauseGame, false);
    services().SetActiveBanner(AdsEnum::BANNER_BOTTOM, true);
    ScreenUI::Show();
}

void ScreenInGame::LoadLevelData(const LevelData& levelData)
{
    // The last level's objectives are disposed of before the new ones load.
    groupLevelObjectives->DisposeAll();
    groupLevelObjectives->LoadObjectiveData(levelData.levelObjectives, levelData.levelType);
    // Lets go of the stick as if the finger had been lifted, so that a drag does not carry over
    // into the new level.
    joystick().OnPointerUp();
    UpdateUI();
    // UpdateUI has cleared the marks by now, so whatever the timer's signals set from here on
    // stands.
    gameplayTimer->SetStartTime(levelData.time);
}

void ScreenInGame::UpdateUI()
{
    groupHelperUI->Show();
    popupPauseGame->Hide();
    groupMark->SetActiveFrozenMark(false);
    groupMark->SetActiveDangerousMark(false);
    timerFrozenMark->SetActive(false);
}

void ScreenInGame::OnStartTutorial(SceneObject& hole)
{
    tutorialStartGame->SetActive(true);
    tutorialStartGame->StartTutorial(hole);
}

void ScreenInGame::DeActiveStartGameTutorial()
{
    tutorialStartGame->SetActive(false);
}

void ScreenInGame::StartTutorialHelper(HelperId id)
{
    const std::array tutorials{tutorialMagnet, tutorialFrozen, tutorialScaleUp, tutorialCompass};
    // Tutorials for other helpers are switched off before the chosen one starts. An id that none
    // of the four has leaves them all off.
    for (const Ref<BaseHelperTutorial>& tutorial : tutorials)
        tutorial->SetActive(tutorial->helperId == id);
    for (const Ref<BaseHelperTutorial>& tutorial : tutorials)
        if (tutorial->helperId == id)
            tutorial->StartTutorial();
}

void ScreenInGame::SpawnXpVFX(int xp, const Vec3& position)
{
    if (xp == 0 || gamePlay().GetCurrentLevelType() == LevelType::Coin)
        return;
    // With two texts in the air a new one is spawned. With three, the newest is offered the points
    // first, and only if TryAdd refuses, or that text is gone, does a fourth appear.
    if (xpHolder->object().childCount() >= kXpCrowd && m_NewestXpVFX && m_NewestXpVFX->TryAdd(xp))
        return;
    XpVFX& vfx = ObjectPool::Spawn(config().prefabConfig->xpVFX, &xpHolder->object()).Require<XpVFX>();
    const Vec2 place = GetLocalAnchorPos(position);
    // A text from the pool may still carry its last state, so it is reset before it is placed and
    // shown.
    vfx.Reset();
    vfx.SetAnchorPosition(place.x, place.y);
    vfx.Show(xp);
    m_NewestXpVFX = vfx;
}

Vec2 ScreenInGame::GetLocalAnchorPos(const Vec3& position) const
{
    return TransformExtension::GetLocalAnchorPos(position, *xpHolder, *gamePlay().mainCamera, *gamePlay().uiCamera);
}

void ScreenInGame::OnCreate()
{
    SetEvent(btnPause, &ScreenInGame::OnPauseClick);
    gameplayTimer->OnReset.Add(this, [this] { groupMark->SetActiveDangerousMark(false); });
    // Tested at every update, so the glow comes on at exactly 10 seconds and goes out again if the
    // time rises above that.
    gameplayTimer->OnTimeUpdate.Add(this, [this](float left) { groupMark->SetActiveDangerousMark(left <= kLowTime); });
    gameplayTimer->OnUpdateFrozenState.Add(groupMark.get(), &GroupScreenInGameMark::SetActiveFrozenMark);
}

void ScreenInGame::OnEnable()
{
    holeLabels->SetActive(true);
    using namespace EventList::GamePlay;
    using EventDispatcher::RegisterListener;
    RegisterListener(this, COLLECT_ITEM, [this](const CollectItemData& item) { SpawnXpVFX(item.xp, item.position); });
    RegisterListener(this, COLLECT_OBJECTIVE_ITEM_NEEDED_FOR_UI,
                     [this](const CollectItemData& item) { groupLevelObjectives->CollectAObject(item.itemID, {}); });
    RegisterListener(this, COLLECT_SPECIAL_ITEM_FOR_UI, &ScreenInGame::OnCollectSpecialItem);
    RegisterListener(this, USER_USE_HELPER, [this](const UserUseHelper& use) { OnHelperChanged(use.helperId, true); });
    RegisterListener(this, COMPLETE_HELPER,
                     [this](const UserCompleteHelper& end) { OnHelperChanged(end.helperId, false); });
}

void ScreenInGame::OnDisable()
{
    // OnEnable registers afresh each time, so listeners left here would answer twice after the
    // next one.
    EventDispatcher::UnregisterAll(this);
    // The hole may be gone first when the scene ends.
    if (holeLabels)
        holeLabels->SetActive(false);
}

void ScreenInGame::OnPauseClick()
{
    // Once the level is lost a pause click does nothing, not even a sound.
    if (gamePlay().levelController->CurrentState() == LevelController::State::Lose)
        return;
    soundController().PlayClickBtnAudio();
    popupPauseGame->Show();
}

void ScreenInGame::OnCollectSpecialItem(const CollectItemData& item)
{
    // All coin ids are counted together under the one id "coin"; the number passed on comes from
    // gamePlayData, not from the item.
    const std::string id = GroupLevelObjectives::IsCoinId(item.itemID) ? "coin" : item.itemID;
    groupLevelObjectives->CollectASpecialObject(id, gamePlayData()->GetAchievementItemCount(id), {});
}

void ScreenInGame::OnHelperChanged(HelperId id, bool isRunning)
{
    // Of the helpers, only FrozenTime changes anything here.
    if (id == HelperId::FrozenTime)
        groupMark->SetActiveFrozenMark(isRunning);
}

} // namespace Vexlo
